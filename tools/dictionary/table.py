"""The whole dictionary: the first ten languages from words.py and the others from more_words.py,
in the column order of content/strings.csv. A text not yet translated is the English one."""
import more_words
import words

LANGS = tuple(words.LANGS) + tuple(more_words.LANGS)
RIGHT_TO_LEFT = more_words.RIGHT_TO_LEFT
PACKS = words.PACKS

WORDS = {key: dict(texts, **{lang: more_words.TEXTS[lang].get(key, texts['en'])
                              for lang in more_words.LANGS})
         for key, texts in words.WORDS.items()}

# (language, key) of each text that waits for its translation.
UNTRANSLATED = [(lang, key) for lang in more_words.LANGS for key in words.WORDS
                if key not in more_words.TEXTS[lang]]
# (language, key) of each translation whose key the dictionary no longer has.
STALE = [(lang, key) for lang in more_words.LANGS for key in more_words.TEXTS[lang]
         if key not in words.WORDS]
