import java.awt.Font;

/** The text applet's parameter reading, motion, duration and colour models, without a window. */
public class RTextAnimTest
{
    static final int MARQUEE = RTextAnim.MARQUEE, HORIZONTAL = RTextAnim.BOUNCE_HORIZONTAL,
                     VERTICAL = RTextAnim.BOUNCE_VERTICAL, BOTH = RTextAnim.BOUNCE_BOTH;
    static final int C = RTextAnim.CONTINUOUS, T = RTextAnim.TIMES, S = RTextAnim.SECONDS;

    public static void main(String[] args)
    {
        Check.run("bounce flags", RTextAnimTest::motion);
        Check.run("number parameters", RTextAnimTest::numbers);
        Check.run("font", RTextAnimTest::font);
        Check.run("positions", RTextAnimTest::positions);
        Check.run("passes", RTextAnimTest::passes);
        Check.run("step on screen", RTextAnimTest::steps);
        Check.run("whole passes end at the start", RTextAnimTest::passesEndAtStart);
        Check.run("hues", RTextAnimTest::hues);
        Check.run("colour models", RTextAnimTest::colorModels);
        Check.run("characters on Java 8", RTextAnimTest::charactersWithoutGraphemePattern);
        Check.finish("RTextAnimTest");
    }

    static void motion()
    {
        Object[][] cases = {
            {new String[] {}, MARQUEE},
            {new String[] {"ETH", "1"}, VERTICAL},
            {new String[] {"ETV", "1"}, HORIZONTAL},
            {new String[] {"ETH", "1", "ETV", "1"}, BOTH},
            {new String[] {"ETH", " 1 ", "ETV", "0"}, VERTICAL},
            {new String[] {"ETH", "0", "ETV", "0"}, MARQUEE},
            {new String[] {"ETH", "yes", "ETV", ""}, MARQUEE},
        };
        for (Object[] row : cases) {
            String[] params = (String[])row[0];
            Check.equal((long)(Integer)row[1], RTextAnim.readMotion(Check.params(params)),
                        String.join("=", params));
        }
    }

    static void numbers()
    {
        String[][] cases = {
            // parameter, value (null: missing), expected
            {"FontColorModel", "1", "1"},     {"FontColorModel", "3", "3"},
            {"FontColorModel", " 2", "2"},    {"FontColorModel", "0", "0"},
            {"FontColorModel", "4", "0"},     {"FontColorModel", "Model 1", "0"},
            {"FontColorModel", null, "0"},    {"FontColor", "0", "0"},
            {"FontColor", "255", "16711680"}, {"FontColor", "16711680", "255"},
            {"FontColor", null, "0"},         {"FontColor", "blue", "0"},
            {"FontColor", "-5", "0"},         {"FontStyle", "0", "0"},
            {"FontStyle", "1", "1"},          {"FontStyle", "2", "2"},
            {"FontStyle", " 1", "1"},         {"FontStyle", "3", "0"},
            {"FontStyle", "Bold", "0"},       {"FontStyle", null, "0"},
            {"CharWidth", "15", "15"},        {"CharWidth", "0", "0"},
            {"CharWidth", null, "10"},        {"CharWidth", "-3", "10"},
            {"CharWidth", "wide", "10"},      {"Delay", "50", "50"},
            {"Delay", null, "100"},           {"Delay", "0", "10"},
            {"Delay", "slow", "100"},         {"Delay", " 200 ", "200"},
        };
        for (String[] row : cases) {
            java.util.function.Function<String, String> params =
                row[1] == null ? Check.params() : Check.params(row[0], row[1]);
            long actual;
            switch (row[0]) {
            case "FontColorModel":
                actual = RTextAnim.readColorModel(params);
                break;
            case "FontColor":
                actual = RTextAnim.readFontColor(params);
                break;
            case "FontStyle":
                actual = RTextAnim.readFontStyle(params);
                break;
            case "CharWidth":
                actual = RTextAnim.readCharWidth(params);
                break;
            default:
                actual = RTextAnim.readDelay(params);
                break;
            }
            Check.equal(Long.parseLong(row[2]), actual, row[0] + " '" + row[1] + "'");
        }
        Check.isTrue(Font.PLAIN == 0 && Font.BOLD == 1 && Font.ITALIC == 2,
                     "the page's style numbers are Java's");
    }

    static void font()
    {
        Font font = RTextAnim.readFont(
            Check.params("FontName", "Serif", "FontSize", "24", "FontStyle", "2"));
        Check.equal("Serif 24 2", font.getName() + " " + font.getSize() + " " + font.getStyle(),
                    "as given");
        font = RTextAnim.readFont(Check.params("FontName", "  ", "FontSize", "0"));
        Check.equal("SansSerif 12 0", font.getName() + " " + font.getSize() + " " + font.getStyle(),
                    "blank name, no size");
        font = RTextAnim.readFont(Check.params("FontName", "MS Sans Serif", "FontSize", "big"));
        Check.equal("MS Sans Serif 12", font.getName() + " " + font.getSize(),
                    "a name that may not be installed is kept");
    }

    static void positions()
    {
        long[][] cases = {
            // motion, applet width, height, text width, height, step, x, y
            // scrolling: starts at the left edge, leaves to the left, re-enters at the right edge
            {MARQUEE, 150, 100, 40, 20, 0, 0, 40},
            {MARQUEE, 150, 100, 40, 20, 1, -4, 40},
            {MARQUEE, 150, 100, 40, 20, 9, -36, 40},
            {MARQUEE, 150, 100, 40, 20, 10, 150, 40},
            {MARQUEE, 150, 100, 40, 20, 11, 146, 40},
            {MARQUEE, 150, 100, 40, 20, 47, 2, 40},
            {MARQUEE, 150, 100, 40, 20, 48, 0, 40},
            // horizontal bounce: to the right edge and back, vertically centred
            {HORIZONTAL, 150, 100, 40, 20, 0, 0, 40},
            {HORIZONTAL, 150, 100, 40, 20, 1, 4, 40},
            {HORIZONTAL, 150, 100, 40, 20, 27, 108, 40},
            {HORIZONTAL, 150, 100, 40, 20, 28, 108, 40},
            {HORIZONTAL, 150, 100, 40, 20, 54, 4, 40},
            {HORIZONTAL, 150, 100, 40, 20, 55, 0, 40},
            // vertical bounce: to the bottom and back, horizontally centred
            {VERTICAL, 150, 100, 40, 20, 0, 55, 0},
            {VERTICAL, 150, 100, 40, 20, 20, 55, 80},
            {VERTICAL, 150, 100, 40, 20, 21, 55, 76},
            {VERTICAL, 150, 100, 40, 20, 39, 55, 4},
            {VERTICAL, 150, 100, 40, 20, 40, 55, 0},
            // both: each axis bounces on its own
            {BOTH, 150, 100, 40, 20, 0, 0, 0},
            {BOTH, 150, 100, 40, 20, 21, 84, 76},
            {BOTH, 150, 100, 40, 20, 45, 40, 20},
            // text wider than the applet: the bounce shows its other end, centring cuts both ends
            {HORIZONTAL, 100, 100, 160, 20, 5, -20, 40},
            {HORIZONTAL, 100, 100, 160, 20, 15, -60, 40},
            {HORIZONTAL, 100, 100, 160, 20, 16, -56, 40},
            {HORIZONTAL, 100, 100, 160, 20, 30, 0, 40},
            {VERTICAL, 100, 100, 160, 20, 3, -30, 12},
            // text exactly as wide as the applet does not move
            {HORIZONTAL, 150, 100, 150, 20, 7, 0, 40},
            // an empty text or a zero applet never divides by zero
            {MARQUEE, 0, 0, 0, 0, 5, 0, 0},
            {BOTH, 0, 0, 0, 0, 5, 0, 0},
        };
        for (long[] row : cases) {
            int motion = (int)row[0];
            String what = "motion " + motion + " applet " + row[1] + "x" + row[2] + " text " +
                          row[3] + "x" + row[4] + " step " + row[5];
            Check.equal(row[6], RTextAnim.textX(motion, row[5], (int)row[1], (int)row[3]),
                        what + " x");
            Check.equal(row[7], RTextAnim.textY(motion, row[5], (int)row[2], (int)row[4]),
                        what + " y");
        }
    }

    static void passes()
    {
        long[][] cases = {
            // motion, applet width, height, text width, height, steps in one pass
            {MARQUEE, 150, 100, 40, 20, 48},    // 190 pixels out and in again
            {HORIZONTAL, 150, 100, 40, 20, 55}, // 2 * 110
            {VERTICAL, 150, 100, 40, 20, 40},   // 2 * 80
            {BOTH, 150, 100, 40, 20, 55},       // counted horizontally
            {BOTH, 150, 100, 150, 20, 40},      // vertically when it cannot move horizontally
            {HORIZONTAL, 150, 100, 150, 20, 1}, {MARQUEE, 0, 0, 0, 0, 1},
        };
        for (long[] row : cases)
            Check.equal(row[5],
                        RTextAnim.passSteps((int)row[0], (int)row[1], (int)row[2], (int)row[3],
                                            (int)row[4]),
                        "motion " + row[0] + " applet " + row[1] + "x" + row[2] + " text " +
                            row[3] + "x" + row[4]);
    }

    static void steps()
    {
        long[][] cases = {
            // kind, amount, delay, steps per pass, time, step, finished (1) or not (0)
            {C, 0, 100, 48, 0, 0, 0},       {C, 0, 100, 48, 99, 0, 0},
            {C, 0, 100, 48, 100, 1, 0},     {C, 0, 100, 48, 12345, 123, 0},
            {T, 2, 100, 48, 9599, 95, 0},   {T, 2, 100, 48, 9600, 96, 1},
            {T, 2, 100, 48, 100000, 96, 1}, {T, 1, 50, 1, 49, 0, 0},
            {T, 1, 50, 1, 50, 1, 1},        {S, 1, 100, 48, 999, 9, 0},
            {S, 1, 100, 48, 1000, 9, 1},    {S, 1, 100, 48, 50000, 9, 1},
            {S, 1, 250, 48, 1000, 3, 1}, // the step that would begin at the stop is not shown
            {S, 0, 100, 48, 0, 0, 1},       {S, 0, 100, 48, 5000, 0, 1},
        };
        for (long[] row : cases) {
            int kind = (int)row[0], amount = (int)row[1], delay = (int)row[2], pass = (int)row[3];
            String what =
                "kind " + kind + " amount " + amount + " delay " + delay + " at " + row[4];
            Check.equal(row[5], RTextAnim.stepAt(kind, amount, delay, pass, row[4]),
                        what + " step");
            Check.equal(row[6] == 1, RTextAnim.finishedAt(kind, amount, delay, pass, row[4]),
                        what + " finished");
        }
    }

    /** After ADurationT passes the text rests where it started, whatever the motion and sizes. */
    static void passesEndAtStart()
    {
        int[][] sizes = {
            {150, 100, 40, 20}, {200, 60, 33, 17}, {100, 100, 160, 20}, {97, 41, 10, 40}};
        for (int motion = MARQUEE; motion <= BOTH; ++motion)
            for (int[] s : sizes)
                for (int times = 1; times <= 3; ++times) {
                    int pass = RTextAnim.passSteps(motion, s[0], s[1], s[2], s[3]);
                    long end = RTextAnim.stepAt(T, times, 100, pass, 1L << 40);
                    String what = "motion " + motion + " sizes " + java.util.Arrays.toString(s) +
                                  " times " + times;
                    Check.equal(RTextAnim.textX(motion, 0, s[0], s[2]),
                                RTextAnim.textX(motion, end, s[0], s[2]), what + " x");
                    // Bouncing both ways, the passes are counted horizontally and y may be
                    // anywhere.
                    if (motion != BOTH)
                        Check.equal(RTextAnim.textY(motion, 0, s[1], s[3]),
                                    RTextAnim.textY(motion, end, s[1], s[3]), what + " y");
                }
    }

    static void hues()
    {
        long[][] cases = {
            {0, 0xFF0000},          {60, 0xFFFF00},  {120, 0x00FF00}, {180, 0x00FFFF},
            {240, 0x0000FF},        {300, 0xFF00FF}, {360, 0xFF0000}, {-60, 0xFF00FF},
            {30, 0xFF8000},         {90, 0x7FFF00},  {270, 0x8000FF}, {330, 0xFF007F},
            {3600 + 120, 0x00FF00},
        };
        for (long[] row : cases)
            Check.rgb((int)row[1], RTextAnim.hueToRgb(row[0]), "hue " + row[0]);
    }

    static void colorModels()
    {
        int none = RTextAnim.NO_MODEL, rainbow = RTextAnim.RAINBOW, cycle = RTextAnim.COLOR_CYCLE,
            flowing = RTextAnim.FLOWING_RAINBOW;
        long[][] cases = {
            // model, font colour, character, characters, step, colour
            {none, 0x123456, 0, 5, 0, 0x123456},
            {none, 0x123456, 4, 5, 99, 0x123456},
            // Rainbow: spread along the text from red, the same at every step
            {rainbow, 0x123456, 0, 4, 0, 0xFF0000},
            {rainbow, 0x123456, 1, 4, 0, 0x7FFF00},
            {rainbow, 0x123456, 2, 4, 0, 0x00FFFF},
            {rainbow, 0x123456, 3, 4, 0, 0x8000FF},
            {rainbow, 0x123456, 2, 4, 1000, 0x00FFFF},
            {rainbow, 0, 1, 2, 7, 0x00FFFF},
            {rainbow, 0, 0, 1, 7, 0xFF0000},
            // Colour cycle: one hue for the whole text, 10 degrees further each step
            {cycle, 0x123456, 0, 3, 0, 0xFF0000},
            {cycle, 0x123456, 2, 3, 0, 0xFF0000},
            {cycle, 0x123456, 0, 3, 6, 0xFFFF00},
            {cycle, 0x123456, 1, 3, 12, 0x00FF00},
            {cycle, 0x123456, 2, 3, 12, 0x00FF00},
            {cycle, 0x123456, 0, 3, 36, 0xFF0000},
            // Flowing rainbow: 30 degrees from one character to the next, moving 15 degrees a step
            {flowing, 0x123456, 0, 20, 0, 0xFF0000},
            {flowing, 0x123456, 1, 20, 0, 0xFF8000},
            {flowing, 0x123456, 4, 20, 0, 0x00FF00},
            {flowing, 0x123456, 12, 20, 0, 0xFF0000},
            {flowing, 0x123456, 0, 20, 2, 0xFF007F},
            {flowing, 0x123456, 1, 20, 2, 0xFF0000},
            {flowing, 0x123456, 5, 20, 2, 0x00FF00},
        };
        for (long[] row : cases)
            Check.rgb((int)row[5],
                      RTextAnim.characterColor((int)row[0], (int)row[1], (int)row[2], (int)row[3],
                                               row[4]),
                      "model " + row[0] + " character " + row[2] + " of " + row[3] + " at step " +
                          row[4]);
    }

    /**
     * Java 8 has no \X: the fallback still keeps accents and surrogate pairs with their letter.
     */
    static void charactersWithoutGraphemePattern()
    {
        Check.equal(java.util.Arrays.asList("e\u0301", "\uD83D\uDE00", "x", "\r\n"),
                    java.util.Arrays.asList(RTextAnim.characters("e\u0301\uD83D\uDE00x\r\n", null)),
                    "accent, emoji, letter, line break");
        Check.equal(0, RTextAnim.characters("", null).length, "empty text");
    }
}
