# Installing Inkharbor Writer as a desktop application (`cmake --install`), the Debian package
# made from that installation (`cpack` in the build directory), and the tests that check both.

include(GNUInstallDirs)

install(TARGETS inkharbor-writer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The practice centre's target is made by centre/, which the root file may add after including
# this one; the rule is therefore decided once the whole root directory has been read. A tree
# without the centre still installs and packages the app alone.
function(inkharbor_install_practice_centre)
  if(TARGET inkharbor-practice-centre)
    install(TARGETS inkharbor-practice-centre RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${CMAKE_BINARY_DIR}/data/compressed/inkharbor-practice-centre.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(STATUS "The practice centre is not part of this build; it will not be installed")
  endif()
endfunction()
cmake_language(DEFER CALL inkharbor_install_practice_centre)

add_subdirectory(data)

# The Debian package. Its run-time dependencies are read from the executables' linked libraries
# by dpkg-shlibdeps, so they follow whatever the host links without a list to keep up to date.
# The file type, launcher and icon caches are refreshed by the triggers that shared-mime-info,
# desktop-file-utils and hicolor-icon-theme hold on those folders, so the package needs no
# maintainer scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME inkharbor-writer)
set(CPACK_PACKAGE_VENDOR Inkharbor)
set(CPACK_PACKAGE_HOMEPAGE_URL https://inkharbor.uz/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Practise the writing papers of English exams")
# The long description in lines short enough for package managers to show as they are.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Inkharbor Writer is a calm manuscript editor for practising the writing papers\n"
  "of IELTS Academic, IELTS General Training, the CEFR multilevel test and free\n"
  "writing. It keeps every draft in a local library and gets each one assessed by\n"
  "your education centre. The package also carries the practice centre, an\n"
  "assessment service for the loopback address.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Inkharbor <writer@inkharbor.uz>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The practice centre checks spelling against the British and American English Hunspell
# dictionaries, ranks its corrections with the small word lists of both and judges sentences
# with the link grammar parser's English dictionary; the app itself runs without them, so they
# are recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "hunspell-en-gb, hunspell-en-us, wbritish-small, wamerican-small, link-grammar-dictionaries-en")
include(CPack)

if(INKHARBOR_TESTS)
  set(PACKAGING_TESTS ${CMAKE_SOURCE_DIR}/tests/packaging)
  set(PACKAGING_WORK ${CMAKE_BINARY_DIR}/packaging-test)

  # Builds the package from what the build directory holds and unpacks it into a scratch root as
  # dpkg would lay it out on a machine; the other packaging tests read that root. Most of its
  # time goes to cpack checking that the build is current and scanning both programs' libraries,
  # which can take several times longer on a busy machine, hence the longer limit.
  add_test(NAME packaging.deb
           COMMAND bash ${PACKAGING_TESTS}/build-deb.sh ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}
                   ${PACKAGING_WORK} ${PROJECT_VERSION})
  set_tests_properties(packaging.deb PROPERTIES FIXTURES_SETUP packaging_root TIMEOUT 180)

  add_test(NAME packaging.validate
           COMMAND bash ${PACKAGING_TESTS}/validate.sh ${PACKAGING_WORK}/root ${PROJECT_VERSION}
                   ${CMAKE_SOURCE_DIR}/data/screenshots)
  add_test(NAME packaging.files_and_file_type
           COMMAND bash ${PACKAGING_TESTS}/files-and-file-type.sh ${PACKAGING_WORK}/root
                   ${CMAKE_BINARY_DIR})
  add_test(NAME packaging.launch COMMAND bash ${PACKAGING_TESTS}/launch.sh ${PACKAGING_WORK}/root)
  add_test(NAME packaging.command_line
           COMMAND bash ${PACKAGING_TESTS}/command-line.sh ${PACKAGING_WORK}/root ${PROJECT_VERSION})
  set_tests_properties(packaging.validate packaging.files_and_file_type packaging.launch
                       packaging.command_line
                       PROPERTIES FIXTURES_REQUIRED packaging_root TIMEOUT 60)
  # Lintian reads the whole package with many checks; on a busy machine that takes a while.
  add_test(NAME packaging.lintian
           COMMAND bash ${PACKAGING_TESTS}/lintian.sh ${PACKAGING_WORK} ${PROJECT_VERSION})
  set_tests_properties(packaging.lintian PROPERTIES FIXTURES_REQUIRED packaging_root TIMEOUT 180)
endif()
