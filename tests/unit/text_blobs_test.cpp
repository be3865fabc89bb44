// Characters, words, punctuated and unpunctuated words, lines and paragraphs:
// counting, taking one out, replacing one, and appending texts.
#include <string>

#include "qv_routines.h"
#include "regex_fixture.h"
#include "values/text_values.h"

namespace {

// One row of the table below: a text, a blob type, how many blobs of that type the text holds,
// which blob to take out (counting from 1), and what that blob should read. A wanted number past
// the count takes out an empty text, as in "take the lamp" word 5 of 3.
struct BlobCase {
    const char* text;
    int32_t type;
    int32_t count;
    int32_t wanted;
    const char* blob;  // blob number `wanted`
};

const BlobCase kBlobs[] = {
    {"Hello, world... (really)!", QV_BLOB_WORD, 3, 2, "world"},
    {"Hello, world... (really)!", QV_BLOB_PUNCTUATED_WORD, 8, 4, "..."},
    {"Hello, world... (really)!", QV_BLOB_PUNCTUATED_WORD, 8, 8, "!"},
    {"Hello, world... (really)!", QV_BLOB_UNPUNCTUATED_WORD, 3, 3, "(really)!"},
    {"don't stop", QV_BLOB_WORD, 2, 1, "don't"},
    {"don't stop", QV_BLOB_PUNCTUATED_WORD, 2, 1, "don't"},
    {"don't stop", QV_BLOB_UNPUNCTUATED_WORD, 2, 2, "stop"},
    {"a--b-.c", QV_BLOB_PUNCTUATED_WORD, 6, 2, "--"},
    {"a--b-.c", QV_BLOB_PUNCTUATED_WORD, 6, 5, "."},
    {"?!", QV_BLOB_PUNCTUATED_WORD, 2, 2, "!"},
    {"one\ntwo  three\n\nfour", QV_BLOB_LINE, 3, 2, "two  three"},
    {"one\ntwo  three\n\nfour", QV_BLOB_PARAGRAPH, 2, 1, "one\ntwo  three"},
    {"  one\ntwo  three\n\nfour \n ", QV_BLOB_LINE, 3, 3, "four"},
    {"  one\ntwo  three\n\nfour \n ", QV_BLOB_PARAGRAPH, 2, 2, "four"},
    {"\n\n  spaced   words \t", QV_BLOB_WORD, 2, 2, "words"},
    {"take the lamp", QV_BLOB_WORD, 3, 5, ""},
    {"", QV_BLOB_WORD, 0, 1, ""},
    {"a b", 9, 2, 2, "b"},  // other blob types count as unpunctuated words
};

}  // namespace

// The first call passes no destination and blob 0 and only counts. The second call writes the
// wanted blob into a text that already holds "old contents", so a passing case shows that the old
// contents are replaced, not appended to. The source text must come through unchanged.
TEST_F(RegexTest, BlobsAreCountedAndTakenOut) {
    for (const BlobCase& c : kBlobs) {
        const int32_t t = text(c.text);
        EXPECT_EQ(qv_fn_TEXT_TY_BlobAccess(p, t, c.type, 0, 0, 0), c.count) << c.text << " type " << c.type;
        const int32_t into = text("old contents");
        EXPECT_EQ(qv_fn_TEXT_TY_BlobAccess(p, t, c.type, into, c.wanted, 0), c.count) << c.text;
        EXPECT_EQ(str(into), c.blob) << c.text << " type " << c.type << " blob " << c.wanted;
        EXPECT_EQ(str(t), c.text);
    }
    // Blob type 1 counts characters, so "abc" gives 3. A null text counts 0 blobs.
    EXPECT_EQ(qv_fn_TEXT_TY_BlobAccess(p, text("abc"), 1, 0, 0, 0), 3);
    EXPECT_EQ(qv_fn_TEXT_TY_BlobAccess(p, 0, QV_BLOB_WORD, 0, 0, 0), 0);
}

// GetBlob returns its destination. With type 1, blob 6 of "pick up the lamp" is the character 'u',
// the sixth of p,i,c,k,space,u.
TEST_F(RegexTest, GetBlobAndGetCharacter) {
    const int32_t t = text("pick up the lamp");
    const int32_t into = text("");
    EXPECT_EQ(qv_fn_TEXT_TY_GetBlob(p, into, t, 3, QV_BLOB_WORD), into);
    EXPECT_EQ(str(into), "the");
    EXPECT_EQ(qv_fn_TEXT_TY_GetBlob(p, into, t, 6, 1), into);
    EXPECT_EQ(str(into), "u");
    // A null source returns 1 and leaves the destination as it was.
    EXPECT_EQ(qv_fn_TEXT_TY_GetBlob(p, into, 0, 1, QV_BLOB_WORD), 1);
    EXPECT_EQ(str(into), "u");
    EXPECT_EQ(qv_fn_TEXT_TY_GetCharacter(p, into, t, 1), into);
    EXPECT_EQ(str(into), "p");
    // Index 0, or 17 in a 16-character text, empties the destination. A null source returns 0.
    EXPECT_EQ(qv_fn_TEXT_TY_GetCharacter(p, into, t, 0), into);
    EXPECT_EQ(str(into), "");
    qv_fn_TEXT_TY_GetCharacter(p, into, t, 17);
    EXPECT_EQ(str(into), "");
    EXPECT_EQ(qv_fn_TEXT_TY_GetCharacter(p, into, 0, 1), 0);
}

namespace {

struct ReplaceBlobCase {
    const char* text;
    int32_t type;
    int32_t wanted;
    const char* replacement;
    const char* result;
};

// A wanted blob past the count, or character 0 or 4 of "cat", leaves the text unchanged. Only the
// blob itself is replaced, so the double space in "take the  lamp" and the commas around "there"
// survive. An empty replacement deletes the character, and a longer one inserts: "cat" with
// character 3 replaced by "ow" gives "caow".
const ReplaceBlobCase kBlobReplacements[] = {
    {"one\ntwo  three\n\nfour", QV_BLOB_PARAGRAPH, 1, "X", "X\n\nfour"},
    {"one\ntwo  three\n\nfour", QV_BLOB_LINE, 2, "X", "one\nX\n\nfour"},
    {"take the  lamp", QV_BLOB_WORD, 2, "a", "take a  lamp"},
    {"take the  lamp", QV_BLOB_WORD, 4, "a", "take the  lamp"},
    {"a!?", QV_BLOB_PUNCTUATED_WORD, 2, "x", "ax?"},
    {"wait... what", QV_BLOB_PUNCTUATED_WORD, 2, "!", "wait! what"},
    {"(really)! yes", QV_BLOB_UNPUNCTUATED_WORD, 1, "no", "no yes"},
    {"Hi, there, you", QV_BLOB_WORD, 2, "all of", "Hi, all of, you"},
    {"cat", 1, 3, "", "ca"},
    {"cat", 1, 3, "ow", "caow"},
    {"cat", 1, 2, "u", "cut"},
    {"cat", 1, 4, "x", "cat"},
    {"cat", 1, 0, "x", "cat"},
};

}  // namespace

TEST_F(RegexTest, BlobsAreReplacedInPlace) {
    for (const ReplaceBlobCase& c : kBlobReplacements) {
        const int32_t t = text(c.text);
        const int32_t r = text(c.replacement);
        // Every case returns 1, even when nothing changed, and the replacement text is never
        // altered.
        EXPECT_EQ(qv_fn_TEXT_TY_ReplaceBlob(p, c.type, t, c.wanted, r), 1);
        EXPECT_EQ(str(t), c.result) << c.text << " type " << c.type << " blob " << c.wanted;
        EXPECT_EQ(str(r), c.replacement);
    }
    // Removing a character.
    const int32_t t = text("cart");
    // A null replacement deletes the blob: character 3 of "cart" is the 'r'.
    qv_fn_TEXT_TY_ReplaceBlob(p, 1, t, 3, 0);
    EXPECT_EQ(str(t), "cat");
}

TEST_F(RegexTest, ReplacingABlobGrowsTheText) {
    const int32_t t = text("a b c");
    const std::string longer(60, 'z');
    // Sixty characters are more than "a b c" was made with, so the text's storage has to grow for
    // the result to fit.
    qv_fn_TEXT_TY_ReplaceBlob(p, QV_BLOB_WORD, t, 2, text(longer));
    EXPECT_EQ(str(t), "a " + longer + " c");
}

TEST_F(RegexTest, ConcatenationAppendsAndRefusesUnknownBlobTypes) {
    const int32_t t = text("abc");
    // Blob types 0 and 1 both append the whole of the second text.
    EXPECT_EQ(qv_fn_TEXT_TY_Concatenate(p, t, text("def"), 1, 0), t);
    EXPECT_EQ(str(t), "abcdef");
    EXPECT_EQ(qv_fn_TEXT_TY_Concatenate(p, t, text(std::string(30, 'g')), 0, 0), t);
    EXPECT_EQ(str(t), "abcdef" + std::string(30, 'g'));
    // A null source appends nothing and still returns the destination. A null destination returns
    // 0 and prints nothing.
    EXPECT_EQ(qv_fn_TEXT_TY_Concatenate(p, t, 0, 1, 0), t);
    EXPECT_EQ(qv_fn_TEXT_TY_Concatenate(p, 0, t, 1, 0), 0);
    EXPECT_EQ(qv_fn_TEXT_TY_ConcatenateI(p, 0, t, 1, 0), 0);
    EXPECT_EQ(printed(), "");
    // Blob type 4 is refused with a printed problem and a return of 0.
    EXPECT_EQ(qv_fn_TEXT_TY_Concatenate(p, t, text("x"), 4, 0), 0);
    EXPECT_EQ(printed(), "*** TEXT_TY_Concatenate used on impossible blob type ***\n");
    // Passing the text itself as the last argument, with blob 1 wanted, returns 1 and prints this
    // problem.
    EXPECT_EQ(qv_fn_TEXT_TY_BlobAccessI(p, t, QV_BLOB_WORD, 0, 1, t), 1);
    EXPECT_EQ(printed(), "*** rtxt without ctxt ***\n");
}
