# The web page in Debian's headless Chromium, against the native program's pages.
# Included by the web build's tests; the site folder is ${CMAKE_BINARY_DIR}/site.

# The native pages come from the reference_pages tool of the build machine's own build of the
# project (cmake/HostTools.cmake).

# Debian's Python, which has python3-websocket (not one that a version manager put first).
set(VEZ_PYTHON /usr/bin/python3 CACHE FILEPATH "Python 3 with the websocket module")
set(VEZ_PAGE_TESTS
  test_every_wait_of_the_four_screens_equals_the_native_page
  test_the_line_editor_takes_its_keys_from_the_browser
  test_a_break_is_reported_on_the_page_and_its_key_ends_the_run
  test_an_overflow_is_reported_on_the_page_with_its_closing_wait
  test_each_bell_starts_one_square_800_hz_oscillator
  test_alt_enter_switches_full_screen_and_gives_no_key
  test_the_screen_keeps_4_3_centred_between_black_bars
  test_a_key_or_a_tap_after_the_end_starts_a_fresh_run)
foreach(name IN LISTS VEZ_PAGE_TESTS)
  add_test(NAME PageTest.${name}
           COMMAND ${VEZ_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/page_test.py -v PageTest.${name})
  # A browser takes more than one processor; ctest -j counts it so.
  set_tests_properties(PageTest.${name} PROPERTIES
    ENVIRONMENT "VEZ_WEB_SITE=${CMAKE_BINARY_DIR}/site;VEZ_REFERENCE_PAGES=${VEZ_REFERENCE_PAGES}"
    PROCESSORS 2 TIMEOUT 600)
endforeach()
