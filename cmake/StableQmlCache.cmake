# qmlcachegen's C++ differs from run to run (and between checkouts) in the order of its
# register declarations, so every QML file missed the compiler cache in a second build folder.
# kovanta_stable_qmlcache(target) runs the target's qmlcachegen through a wrapper that sorts
# them; call it after the target exists and before qt_add_qml_module adds its QML files.
get_target_property(KOVANTA_REAL_QMLCACHEGEN Qt6::qmlcachegen LOCATION)
file(READ ${CMAKE_CURRENT_LIST_DIR}/qmlcache/sortRegisterDeclarations.awk
    KOVANTA_QMLCACHE_SORT_PROGRAM)
if(KOVANTA_QMLCACHE_SORT_PROGRAM MATCHES "'")
    message(FATAL_ERROR "sortRegisterDeclarations.awk must hold no single quote")
endif()
set(KOVANTA_STABLE_QMLCACHEGEN ${CMAKE_BINARY_DIR}/tools/stableQmlcachegen.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/qmlcache/stableQmlcachegen.sh.in
    ${KOVANTA_STABLE_QMLCACHEGEN}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE
    @ONLY)

function(kovanta_stable_qmlcache target)
    set_target_properties(${target} PROPERTIES
        QT_QMLCACHEGEN_EXECUTABLE ${KOVANTA_STABLE_QMLCACHEGEN})
endfunction()
