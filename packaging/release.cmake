# Written by tools/desktop/build.py from tools/desktop/texts.py: edit those.
set(PLAYPACKS_RELEASE_DATE "2026-12-25")
set(PLAYPACKS_RELEASE_EPOCH 1798156800)
set(PLAYPACKS_SUMMARY "Puzzles, painting and memory games for young children")
set(PLAYPACKS_DESCRIPTION "playpacks is a set of picture games for young children. A child picks a
themed picture pack, such as friends, birthday, rainbow, flowers, summer
or Christmas, and then plays one of four games with its pictures:

 - Puzzle: a twelve-piece jigsaw whose pieces snap into place
 - Paint: fill the parts of a picture with colour or add stamps, then
   keep it
 - Memory: turn over two cards at a time and find every pair
 - Spot the difference: find the seven things that differ between two
   pictures

The app has no purchases and no accounts, needs no network and sends
nothing: settings and paintings stay on this computer. Grown-up settings
sit behind a simple gate.")
