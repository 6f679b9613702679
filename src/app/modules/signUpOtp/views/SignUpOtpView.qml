import Kovanta

// Sign-up: the code sent by SMS.
OtpCodePage {}
