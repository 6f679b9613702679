# The headers nearly every file of the app and its tests includes. Precompiling them once per
# target takes the largest share off a clean build (Qt's object model and QML registration,
# QCoro's task templates and nlohmann/json are parsed once instead of in every file).
set(KOVANTA_PCH_COMMON
    <QObject> <QString> <QStringList> <QVariant> <QVariantMap> <QVariantList> <QPointer>
    <QTimer> <QUrl> <QtQml/qqmlregistration.h> <QCoro/QCoroTask>
    <nlohmann/json.hpp>
    <algorithm> <functional> <memory> <optional> <string> <vector>)
set(KOVANTA_PCH_TESTS
    ${KOVANTA_PCH_COMMON}
    <QQmlEngine> <QQmlComponent> <QQuickItem> <QQuickWindow> <QSignalSpy> <QtTest/QTest>
    <gtest/gtest.h>)
# Plain C++ without Qt (the record readers, the demo server): JSON is most of every file's parse.
set(KOVANTA_PCH_PLAIN
    <nlohmann/json.hpp>
    <algorithm> <functional> <map> <optional> <set> <stdexcept> <string> <string_view> <tuple>
    <vector>)

# kovanta_use_pch(target [TESTS|PLAIN|PLAIN_TESTS] [REUSE_FROM other]): the target compiles
# against the shared header set. REUSE_FROM takes another target's precompiled header instead
# of making one: each is a few hundred megabytes with debug information, and the test programs
# all compile with their support library's flags, so one serves them all.
function(kovanta_use_pch target)
    if(NOT KOVANTA_USE_PCH)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 pch "TESTS;PLAIN;PLAIN_TESTS" "REUSE_FROM" "")
    if(pch_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${pch_REUSE_FROM})
    elseif(pch_PLAIN)
        target_precompile_headers(${target} PRIVATE ${KOVANTA_PCH_PLAIN})
    elseif(pch_PLAIN_TESTS)
        target_precompile_headers(${target} PRIVATE ${KOVANTA_PCH_PLAIN} <gtest/gtest.h>)
    elseif(pch_TESTS)
        target_precompile_headers(${target} PRIVATE ${KOVANTA_PCH_TESTS})
    else()
        target_precompile_headers(${target} PRIVATE ${KOVANTA_PCH_COMMON})
    endif()
endfunction()
