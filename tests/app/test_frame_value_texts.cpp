// Reading dialog texts into a record: whole numbers in the C locale, the
// rules each computation needs, and messages that name the field.
#include "value_texts.h"

#include "lang.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fields in dialog order: the position of a field in this vector is the index of its value in
// the record. Field 103 has a second, Russian label, and MessagesFollowTheLanguage expects that
// label.
const std::vector<ValueField> point_and_interval{
    {101, {"y, cm"}, Quantity::coordinate},
    {102, {"z, cm"}, Quantity::depth},
    {103, {"T from, °C", "T от, °C"}, Quantity::temperature},
    {104, {"T to, °C"}, Quantity::temperature},
};
// Value 2 (T from) must not be less than value 3 (T to). The first index is the one that may not
// be the smaller, as {1, 0} in the power test makes P max the bound from below.
const std::vector<ValueOrder> interval{{2, 3}};

class ValueTextsTest : public ::testing::Test {
protected:
    // Messages are compared in English. Tests that switch the language set English again at their
    // end.
    void SetUp() override { set_language(Language::english); }
};

TEST_F(ValueTextsTest, AcceptedTextsFillTheRecordInOrder)
{
    double values[4] = {};
    // Leading zeros, a leading blank, a trailing point and an exponent are all accepted; an empty
    // message means every text was taken.
    EXPECT_EQ(read_values({"00.5", " 1.", "850.0", "5e2"}, point_and_interval, interval, values), "");
    EXPECT_DOUBLE_EQ(values[0], 0.5);
    EXPECT_DOUBLE_EQ(values[1], 1.0);
    EXPECT_DOUBLE_EQ(values[2], 850.0);
    EXPECT_DOUBLE_EQ(values[3], 500.0);
    // A point above the surface is handed on: the computation takes the
    // top face's field there.
    EXPECT_EQ(read_values({"0.05", "-0.1", "800", "500"}, point_and_interval, interval, values), "");
    EXPECT_DOUBLE_EQ(values[1], -0.1);
    // A typed "-0" is zero, which every summary writes "0", not "-0".
    EXPECT_EQ(read_values({"-0", "-0.0e3", "800", "500"}, point_and_interval, interval, values), "");
    for (int i : {0, 1}) {
        EXPECT_EQ(values[i], 0);
        EXPECT_FALSE(std::signbit(values[i])) << i;
    }
}

struct Refused {
    std::vector<std::string> texts;
    const char* expected_in_message;
};

class RefusedTexts : public ValueTextsTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedTexts, NameTheFieldAndLeaveTheRecordAlone)
{
    // The sentinel 7 shows that a refusal writes nothing, not even the valid fields before the
    // refused one: in the "0,5" case, y is fine and still stays 7.
    double values[4] = {7, 7, 7, 7};
    const std::string message = read_values(GetParam().texts, point_and_interval, interval, values);
    // Only a part of the message is matched, so the cases below can quote just the field and the
    // reason.
    EXPECT_NE(message.find(GetParam().expected_in_message), std::string::npos) << message;
    for (double v : values) EXPECT_EQ(v, 7);
}

// "0,5" is refused in the C locale, and so is trailing text ("800 C"). inf and nan are not
// numbers, while an overflowing 1e999 is reported as out of range instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTexts,
    ::testing::Values(
        // not a number, or only a number at its start
        Refused{{"abc", "0", "800", "500"}, "\"y, cm\" is not a number: \"abc\""},
        Refused{{"0.05", "0,5", "800", "500"}, "\"z, cm\" is not a number: \"0,5\""},
        Refused{{"0.05", "0", "800 C", "500"}, "\"T from, °C\""},
        Refused{{"0.05", "0", "800", ""}, "\"T to, °C\" is not a number"},
        Refused{{"0.05", "0", "inf", "500"}, "\"T from, °C\" is not a number"},
        Refused{{"0.05", "0", "nan", "500"}, "\"T from, °C\" is not a number"},
        // numbers beyond every double are numbers out of range
        Refused{{"1e999", "0", "800", "500"}, "\"y, cm\" must lie between -10000 and 10000 cm"},
        Refused{{"0.05", "-1e999", "800", "500"}, "\"z, cm\" must lie between -10000 and 10000 cm"},
        Refused{{"0.05", "0", "1e400", "500"}, "\"T from, °C\" must lie between -273.15 and 100000 °C"},
        // the cooling interval upside down
        Refused{{"0.05", "0", "500", "800"}, "\"T from, °C\" must not be less than the value of \"T to, °C\""}));

TEST_F(ValueTextsTest, PositiveValuesRefuseZeroAndNegative)
{
    const std::vector<ValueField> fields{{1, {"P min, W"}, Quantity::sweep_power},
                                         {2, {"P max, W"}, Quantity::sweep_power}};
    // {1, 0}: P max must not be less than P min.
    const std::vector<ValueOrder> bounds{{1, 0}};
    double values[2] = {};
    EXPECT_NE(read_values({"0", "0.1"}, fields, bounds, values).find("\"P min, W\" must be greater than zero"),
              std::string::npos);
    EXPECT_NE(read_values({"0.1", "-1"}, fields, bounds, values).find("\"P max, W\" must be greater than zero"),
              std::string::npos);
    EXPECT_NE(read_values({"0.2", "0.1"}, fields, bounds, values).find("\"P max, W\" must not be less"),
              std::string::npos);
    // equal bounds are a sweep of one value, as the defaults have it
    EXPECT_EQ(read_values({"00.1", "00.1"}, fields, bounds, values), "");
    EXPECT_DOUBLE_EQ(values[0], 0.1);
    EXPECT_DOUBLE_EQ(values[1], 0.1);
}

// A bound the dialog takes from the installed scheme (the depth of a plate):
// the bound itself is taken, a value beyond it refused with both named.
TEST_F(ValueTextsTest, ValuesBeyondALimitAreRefusedInEveryLanguage)
{
    const std::vector<ValueField> fields{{1, {"y, cm", "y, см", "y, см", "y, cm", "y, cm"}, Quantity::coordinate},
                                         {2, {"z, cm", "z, см", "z, см", "z, cm", "z, cm"}, Quantity::depth}};
    // Field 1 (z) may not exceed 0.8. The %g in each language's text is filled with that bound, so
    // the message reads "δ = 0.8 cm".
    const std::vector<ValueLimit> limits{{1,
                                          0.8,
                                          {"the plate δ = %g cm", "пластина δ = %g см", "пластина δ = %g см",
                                           "die Platte δ = %g cm", "la tôle δ = %g cm"}}};
    double values[2] = {};
    // A null failed pointer is accepted, and a value equal to the limit is taken.
    EXPECT_EQ(read_values({"0.05", "0.8"}, fields, {}, values, nullptr, limits), "");
    EXPECT_DOUBLE_EQ(values[1], 0.8);
    const std::pair<Language, const char*> cases[] = {
        {Language::english, "The value of \"z, cm\" must not be greater than the plate δ = 0.8 cm."},
        {Language::russian, "Значение \"z, см\" не может быть больше, чем пластина δ = 0.8 см."},
        {Language::ukrainian, "Значення \"z, см\" не може бути більшим, ніж пластина δ = 0.8 см."},
        {Language::german, "Der Wert \"z, cm\" darf nicht größer sein als die Platte δ = 0.8 cm."},
        {Language::french, "La valeur \"z, cm\" ne doit pas être supérieure à la tôle δ = 0.8 cm."},
    };
    for (const auto& [language, expected] : cases) {
        set_language(language);
        // `failed` receives the index of the refused field, here 1 for z. The -1 start shows it
        // was written.
        int failed = -1;
        values[1] = 7;
        EXPECT_EQ(read_values({"0.05", "0.9"}, fields, {}, values, &failed, limits), expected);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(values[1], 7);
    }
    set_language(Language::english);
}

// A number too large for a double is out of range in every language, and
// names its field; one too close to zero for a double is the tiny number of
// its sign, judged by the field's range.
TEST_F(ValueTextsTest, NumbersBeyondADoubleAreJudgedByTheRange)
{
    const std::vector<ValueField> fields{{1, {"q, W", "q, Вт", "q, Вт", "q, W", "q, W"}, Quantity::power},
                                         {2, {"v, cm/s", "v, см/с", "v, см/с", "v, cm/s", "v, cm/s"}, Quantity::speed},
                                         {3, {"P min, W"}, Quantity::sweep_power}};
    struct Case {
        Language language;
        std::vector<std::string> texts;
        const char* expected;   // in the message; "" when taken
    };
    // Traced cases: 1e400 in q gives q's whole range, 0 to 1000000 W. -1e400 in q says it must not
    // be negative. 1e-400 in v is a tiny positive number below 0.001, so it is out of range.
    // -1e-400 and 0e-400 in P min are not greater than zero. 1e-400 is taken in both q and P min.
    // " 1e400 " with blanks is still judged by the range, not refused as text.
    const Case cases[] = {
        {Language::english, {"1e400", "1", "1"}, "The value of \"q, W\" must lie between 0 and 1000000 W."},
        {Language::russian, {"1e400", "1", "1"}, "Значение \"q, Вт\" должно лежать в пределах от 0 до 1000000 Вт."},
        {Language::ukrainian, {"1", "1E+400", "1"}, "Значення \"v, см/с\" має лежати в межах від 0.001 до 500 см/с."},
        {Language::german, {"1", "1e400", "1"}, "Der Wert \"v, cm/s\" muss zwischen 0.001 und 500 cm/s liegen."},
        {Language::french, {"1", " 1e400 ", "1"}, "La valeur \"v, cm/s\" doit être comprise entre 0.001 et 500 cm/s."},
        {Language::english, {"-1e400", "1", "1"}, "\"q, W\" must not be negative"},
        {Language::english, {"1", "-1e400", "1"}, "\"v, cm/s\" must lie between 0.001 and 500 cm/s"},
        {Language::english, {"1", "1e-400", "1"}, "\"v, cm/s\" must lie between 0.001 and 500 cm/s"},
        {Language::english, {"-1e-400", "1", "1"}, "\"q, W\" must not be negative"},
        {Language::english, {"1", "1", "-1e-400"}, "\"P min, W\" must be greater than zero"},
        {Language::english, {"1", "1", "0e-400"}, "\"P min, W\" must be greater than zero"},
        {Language::english, {"1", "1", "1e-400"}, ""},
        {Language::english, {"1e-400", "1", "1"}, ""},
        {Language::english, {"1e400x", "1", "1"}, "\"q, W\" is not a number"},
        {Language::english, {"1e4e00", "1", "1"}, "\"q, W\" is not a number"},
    };
    for (const Case& c : cases) {
        set_language(c.language);
        double values[3] = {7, 7, 7};
        const std::string message = read_values(c.texts, fields, {}, values);
        // An empty expected means the texts are taken. Then every value must be above zero, which
        // shows 1e-400 was stored as a tiny positive number rather than as zero.
        if (*c.expected == 0) {
            EXPECT_EQ(message, "") << c.texts[0] << " " << c.texts[1] << " " << c.texts[2];
            for (double v : values) EXPECT_GT(v, 0);
        } else {
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            // A refused read leaves all three sentinels, whichever field failed.
            for (double v : values) EXPECT_EQ(v, 7);
        }
    }
    set_language(Language::english);
}

TEST_F(ValueTextsTest, MessagesFollowTheLanguage)
{
    set_language(Language::russian);
    double values[4] = {};
    // The third field fails as text, so the message uses its Russian label.
    const std::string message = read_values({"0", "0", "x", "500"}, point_and_interval, interval, values);
    EXPECT_NE(message.find("Значение \"T от, °C\" не является числом"), std::string::npos) << message;
    // The caption of the message box follows the language as well; its leading blanks are part of
    // the expected text.
    EXPECT_STREQ(attention_caption(), "  Внимание!");
    set_language(Language::english);
}

}   // namespace
