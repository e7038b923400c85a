#pragma once
// Where a line may break, by script: at spaces; after a hyphen inside a word; between the
// characters of Chinese and Japanese, which write no spaces (never before a closing mark or a
// small kana, never after an opening one); and at a zero-width space, which Thai texts put
// between words.
namespace engine {

// A space a line may break at; it is not drawn at either end of a line.
bool IsBreakSpace(char32_t c);
// Chinese, Japanese or Korean characters with no spaces between them may break here.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
