# Test programs are compiled lightly optimised: most of their compile time goes to optimising
# JSON and test-macro templates, while the code under test (the app library, the records, the
# demo server's core) keeps the build type's full optimisation. Added by the test folders.
set(KOVANTA_TEST_COMPILE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
