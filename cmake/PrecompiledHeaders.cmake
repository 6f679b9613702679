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

# kovanta_use_pch(target [TESTS|RECORDS]): the target compiles against the shared header set.
function(kovanta_use_pch target)
    if(NOT KOVANTA_USE_PCH)
        return()
    endif()
    if("RECORDS" IN_LIST ARGN) # plain C++: no Qt
        target_precompile_headers(${target} PRIVATE
            <nlohmann/json.hpp> <optional> <string> <string_view> <tuple> <vector>)
    elseif("TESTS" IN_LIST ARGN)
        target_precompile_headers(${target} PRIVATE ${KOVANTA_PCH_TESTS})
    else()
        target_precompile_headers(${target} PRIVATE ${KOVANTA_PCH_COMMON})
    endif()
endfunction()
