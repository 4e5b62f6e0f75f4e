# Which games to build. Someone who works on one game can leave the others out:
#   cmake --preset release -DMOVRA_GAMES=fruit

set(MOVRA_MINIGAMES bowling soccer bubble block knife space colorsroad fruit helix match3d)
set(MOVRA_ALL_GAMES ludo chess ${MOVRA_MINIGAMES})
set(MOVRA_GAMES "all" CACHE STRING "The games to build: all, none, or a list out of ${MOVRA_ALL_GAMES}")

set(MOVRA_LEFT_OUT_GAMES "")
if(NOT MOVRA_GAMES STREQUAL "all")
    set(MOVRA_LEFT_OUT_GAMES ${MOVRA_ALL_GAMES})
    list(REMOVE_ITEM MOVRA_LEFT_OUT_GAMES ${MOVRA_GAMES})
endif()
