# Installing: the program in bin/, its content in share/playpacks/, and what a desktop expects
# of an application (menu entry, icons, AppStream data, man page, licences). CPack turns the
# same rules into a Debian package (cmake/package.cmake).
include(GNUInstallDirs)

# Who the app is to a desktop: tools/desktop/build.py and tools/art/app_icon.py read these too.
# The address is a stand-in until the project has a public home: replace it (and the id with it)
# before a release goes out.
set(PLAYPACKS_APP_ID "example.playpacks.playpacks")
set(PLAYPACKS_HOMEPAGE "https://playpacks.example")
set(PLAYPACKS_MAINTAINER "playpacks maintainers <maintainers@users.noreply.c-seed-0e48797d.example>")
include(${CMAKE_SOURCE_DIR}/packaging/release.cmake)

# The program finds its content from its own folder, so an installed tree can be moved.
file(RELATIVE_PATH _pp_installed_content "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_FULL_DATADIR}/playpacks")
target_compile_definitions(playpacks PRIVATE
  PLAYPACKS_INSTALLED_CONTENT_DIR="${_pp_installed_content}")

set(_pp_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(_pp_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_pp_out})

install(TARGETS playpacks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/playpacks)
install(FILES ${_pp_packaging}/${PLAYPACKS_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_pp_packaging}/${PLAYPACKS_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${_pp_packaging}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian keeps a package's changelog gzipped beside its copyright file; -n leaves out the name
# and time so the package is the same on every build.
add_custom_command(OUTPUT ${_pp_out}/changelog.gz
  COMMAND gzip -9n -c ${_pp_packaging}/changelog > ${_pp_out}/changelog.gz
  DEPENDS ${_pp_packaging}/changelog VERBATIM)
set(_pp_generated ${_pp_out}/changelog.gz)
install(FILES ${_pp_packaging}/copyright ${_pp_out}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The man page is the program's own --help, dated by the release so that it never changes
# between builds of one version.
# Sanitizer builds are not for shipping, and their program may report at exit: no man page.
find_program(PLAYPACKS_HELP2MAN help2man)
if(PLAYPACKS_HELP2MAN AND NOT PLAYPACKS_SANITIZE)
  add_custom_command(OUTPUT ${_pp_out}/playpacks.6.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PLAYPACKS_RELEASE_EPOCH}
      SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LANG=C.UTF-8 LC_ALL=C.UTF-8
      ${PLAYPACKS_HELP2MAN} --no-info --section=6 --name=${PLAYPACKS_SUMMARY}
      --include=${_pp_packaging}/playpacks.h2m --output=${_pp_out}/playpacks.6
      $<TARGET_FILE:playpacks>
    COMMAND gzip -9nf ${_pp_out}/playpacks.6
    DEPENDS playpacks ${_pp_packaging}/playpacks.h2m VERBATIM)
  list(APPEND _pp_generated ${_pp_out}/playpacks.6.gz)
  install(FILES ${_pp_out}/playpacks.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "No man page in this build (scripts/setup --packaging installs help2man)")
endif()
add_custom_target(playpacks_install_files ALL DEPENDS ${_pp_generated})

include(${CMAKE_SOURCE_DIR}/cmake/package.cmake)

if(PLAYPACKS_TESTS)
  # The generated desktop files and icons match their tools.
  add_test(NAME packaging_desktop_files
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/desktop/build.py --check)
  add_test(NAME packaging_app_icon
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/art/app_icon.py --check)
  # Install, package and play from both; skipped without the packaging tools, and in sanitizer
  # builds, whose program is not one to ship.
  if(NOT PLAYPACKS_SANITIZE)
    add_test(NAME packaging_checks COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-package ${CMAKE_BINARY_DIR})
    set_tests_properties(packaging_checks PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600 PROCESSORS 4)
  endif()
endif()
