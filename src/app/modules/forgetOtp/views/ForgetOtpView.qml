import Kovanta

// Password reset: the code sent by SMS.
OtpCodePage {}
