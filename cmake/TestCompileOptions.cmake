# Test programs are compiled lightly optimised: most of their compile time goes to optimising
# JSON and test-macro templates, while the code under test (the app library, the records, the
# demo server's core) keeps the build type's full optimisation. Added by the test folders.
set(KOVANTA_TEST_COMPILE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release>:-O1>)

# Every test program links nearly the whole app library, so with its debug information each
# weighs some 330 MB and the test folder 9 GB: a build on a nearly full disk fails at the link,
# and writing it all costs more time than the link itself. Test and benchmark programs are
# therefore linked without it; turn this on to step through a test in a debugger.
option(KOVANTA_TEST_DEBUG_INFO "Keep debug information in test and benchmark programs" OFF)
if(KOVANTA_TEST_DEBUG_INFO)
    set(KOVANTA_TEST_LINK_OPTIONS "")
else()
    set(KOVANTA_TEST_LINK_OPTIONS LINKER:--strip-debug)
endif()
