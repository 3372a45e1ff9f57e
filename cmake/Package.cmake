# What `cmake --install` adds to the libraries, so that find_package(Quorvane) finds them.

include(CMakePackageConfigHelpers)

set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvane)
write_basic_package_version_file(QuorvaneConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(EXPORT quorvane NAMESPACE quorvane:: FILE QuorvaneTargets.cmake
        DESTINATION ${destination} COMPONENT libraries)
install(FILES cmake/QuorvaneConfig.cmake ${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
        DESTINATION ${destination} COMPONENT libraries)
