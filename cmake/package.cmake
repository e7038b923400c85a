# The Debian package: playpacks_VERSION_ARCH.deb, its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME playpacks)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "playpacks maintainers")
set(CPACK_PACKAGE_CONTACT "${PLAYPACKS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PLAYPACKS_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${PLAYPACKS_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens EGL at run time, so dpkg-shlibdeps cannot see it; Mesa's drivers draw through it.
# "Keep my paintings" asks xdg-user-dir for the pictures folder (else ~/Pictures).
set(CPACK_DEBIAN_PACKAGE_DEPENDS libegl1)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xdg-user-dirs")
# Like other activity apps for young children, in education rather than games (whose
# programs Debian keeps in /usr/games, not bin/).
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLAYPACKS_HOMEPAGE}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
