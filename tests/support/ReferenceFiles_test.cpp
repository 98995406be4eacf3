// Writing the reference result files anew: numbers that another processor's rounding moves within
// the comparison's tolerance keep their old spelling, so that the files stay byte for byte the
// same, while a number that really changed, and a changed layout, are written as they come.

#include "tests/support/ReferenceFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using luvo::test::ReadWhole;
using luvo::test::RewrittenReference;

// A reference in the layout of a result file: a title, summary lines, a zone of rows.
const std::string kKept =
    "TITLE = \" 3D-Daten\"\n"
    "#cA_ges= 0.4215738806254\n"
    "#cMx= 0\n"
    "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
    "1.250000000000  -2.999999999998  0.03183098861838  -1.2e-14  0\n"
    "31.71346277331  2.5  -7.016543210987e-05  0.1  nan\n";

TEST(ReferenceRewrite, NumbersWithinTheToleranceKeepTheirSpelling) {
    // The same numbers as another processor rounds them: differences in the 11th to 13th digit,
    // a trailing digit more or less, and tiny values near zero.
    const std::string rounded =
        "TITLE = \" 3D-Daten\"\n"
        "#cA_ges= 0.4215738806251\n"
        "#cMx= 3e-13\n"
        "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
        "1.25  -2.999999999997  0.03183098861841  -9.5e-13  0\n"
        "31.71346277329  2.500000000001  -7.016543210991e-05  0.1000000000002  nan\n";
    ASSERT_EQ(luvo::test::CompareNumbers(kKept, rounded, luvo::test::kReferenceRelative,
                                         luvo::test::kReferenceAbsolute),
              "");
    EXPECT_EQ(RewrittenReference(kKept, rounded), kKept);
}

TEST(ReferenceRewrite, ChangedNumbersAndLayoutsAreWrittenAsTheyCome) {
    struct Case {
        const char* what;
        std::string written, expected;
    };
    const Case cases[] = {
        // One number 2e-9 off among rounded ones: only it changes.
        {"one number",
         "TITLE = \" 3D-Daten\"\n#cA_ges= 0.4215738814686\n#cMx= 0\n"
         "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
         "1.25  -2.999999999997  0.03183098861838  -1.2e-14  0\n"
         "31.71346277331  2.5  -7.016543210987e-05  0.1  nan\n",
         "TITLE = \" 3D-Daten\"\n#cA_ges= 0.4215738814686\n#cMx= 0\n"
         "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
         "1.250000000000  -2.999999999998  0.03183098861838  -1.2e-14  0\n"
         "31.71346277331  2.5  -7.016543210987e-05  0.1  nan\n"},
        // A zone of another size: the text differs, the whole file is the new one.
        {"layout",
         "TITLE = \" 3D-Daten\"\n#cA_ges= 0.4215738806254\n#cMx= 0\n"
         "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
         "1.25  -2.999999999997  0.03183098861838  -1.2e-14  0\n",
         "TITLE = \" 3D-Daten\"\n#cA_ges= 0.4215738806254\n#cMx= 0\n"
         "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
         "1.25  -2.999999999997  0.03183098861838  -1.2e-14  0\n"},
        // A value that was not a number before and is one now.
        {"not a number any more",
         "TITLE = \" 3D-Daten\"\n#cA_ges= 0.4215738806254\n#cMx= 0\n"
         "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
         "1.25  -2.999999999997  0.03183098861838  -1.2e-14  0\n"
         "31.71346277331  2.5  -7.016543210987e-05  0.1  0.5\n",
         "TITLE = \" 3D-Daten\"\n#cA_ges= 0.4215738806254\n#cMx= 0\n"
         "ZONE T=\"Nachlauf\", I=26, J=31, F=POINT\n"
         "1.25  -2.999999999997  0.03183098861838  -1.2e-14  0\n"
         "31.71346277331  2.5  -7.016543210987e-05  0.1  0.5\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewrittenReference(kKept, c.written), c.expected) << c.what;
    }
}

TEST(ReferenceRewrite, WritingAFileAnewLeavesItAsItWasOrMakesIt) {
    luvo::test::TempDir dir;
    const std::string path = dir.file("case-3D.dat");
    // No reference yet: the file as written.
    luvo::test::WriteReference(path, kKept);
    EXPECT_EQ(ReadWhole(path), kKept);
    // Rounded differently: the file stays byte for byte as it was.
    std::string rounded = kKept;
    rounded.replace(rounded.find("0.4215738806254"), 15, "0.4215738806249");
    luvo::test::WriteReference(path, rounded);
    EXPECT_EQ(ReadWhole(path), kKept);
}

}  // namespace
