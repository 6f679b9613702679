# Every third-party library the project uses, found once for all targets.
find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Widgets Network Qml Quick QuickControls2 Charts Pdf PrintSupport Svg Multimedia Test QuickTest)
qt_standard_project_setup()
# Qt Test gives every file that links it this checkout's absolute source and build folders
# (QT_TESTCASE_SOURCEDIR, QT_TESTCASE_BUILDDIR, for QFINDTESTDATA, which no test uses): they
# put the folder into the compiler cache's key of every test file, so a second clone compiled
# all of them again.
get_target_property(KOVANTA_QT_TEST_DEFINITIONS Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER KOVANTA_QT_TEST_DEFINITIONS EXCLUDE REGEX "^QT_TESTCASE_")
set_target_properties(Qt6::Test PROPERTIES
    INTERFACE_COMPILE_DEFINITIONS "${KOVANTA_QT_TEST_DEFINITIONS}")

find_package(QCoro6 REQUIRED COMPONENTS Core Network Qml)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Qt6Keychain REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# libphonenumber ships neither a CMake config nor a .pc file.
find_library(PHONENUMBER_LIB phonenumber REQUIRED)
find_path(PHONENUMBER_INCLUDE phonenumbers/phonenumberutil.h REQUIRED)
add_library(phonenumber::phonenumber UNKNOWN IMPORTED)
set_target_properties(phonenumber::phonenumber PROPERTIES
    IMPORTED_LOCATION "${PHONENUMBER_LIB}"
    INTERFACE_INCLUDE_DIRECTORIES "${PHONENUMBER_INCLUDE}")

if(KOVANTA_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
if(KOVANTA_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()

# QML module build folders must end in their URI path, or qmllint loses its way.
set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)
