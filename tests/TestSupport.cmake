# What the suites share (support/), and the program of the sentence corpus,
# which the native suites and the JavaScript package's tests (javascript/)
# both take: neither needs GoogleTest.
include_guard(GLOBAL)
add_library(test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/support/amount_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/block_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/cheque_cases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/decimal_sentence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/double_arithmetic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/guarded_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/host_error_value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/library_under_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/mixed_amounts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/plain_cheque_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/plain_speller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/sentence_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/tab_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/test_size.cpp
)
# The Windows names of the global memory types come from platform/.
target_include_directories(test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support
                           ${PROJECT_SOURCE_DIR}/include
                           ${PROJECT_SOURCE_DIR}/platform)
# Every test program links test_support, and so the project's settings and
# what the tree's hosts share.
target_link_libraries(test_support PUBLIC roriravedev_host_support roriravedev_settings)

# Every byte that both exports give over a large fixed corpus, written to a
# file so that builds can be compared: scripts/sentence-corpus runs it.
add_executable(sentence_corpus ${CMAKE_CURRENT_LIST_DIR}/corpus/sentence_corpus.cpp)
target_link_libraries(sentence_corpus PRIVATE test_support)
roriravedev_use_library(sentence_corpus)
