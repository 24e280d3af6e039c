import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The image applet's parameter reading and frame schedule, without a window. */
public class RImageAnimTest
{
    static final int C = RImageAnim.CONTINUOUS, T = RImageAnim.TIMES, S = RImageAnim.SECONDS;

    public static void main(String[] args)
    {
        Check.run("frame count", RImageAnimTest::frameCount);
        Check.run("sounds keep their frame numbers", RImageAnimTest::soundGaps);
        Check.run("delays", RImageAnimTest::delays);
        Check.run("positions", RImageAnimTest::positions);
        Check.run("frame on screen", RImageAnimTest::frameAt);
        Check.run("next change", RImageAnimTest::nextChange);
        Check.run("frames as they appear", RImageAnimTest::appearances);
        Check.finish("RImageAnimTest");
    }

    static void frameCount()
    {
        Object[][] cases = {
            // parameters, frames
            {new String[] {"TotalImages", "3"}, 3},
            {new String[] {"TotalImages", " 2 "}, 2},
            {new String[] {"TotalImages", "0", "Image1", "a.gif"}, 0},
            {new String[] {"Image1", "a", "Image2", "b", "Image4", "d"},
             2}, // missing: counted in a row
            {new String[] {"TotalImages", "two", "Image1", "a"}, 1},
            {new String[] {"TotalImages", "-1", "Image1", "a", "Image2", "b", "Image3", "c"}, 3},
            {new String[] {"TotalImages", "1001", "Image1", "a"}, 1},
            {new String[] {"TotalImages", "1000"}, 1000},
            {new String[] {}, 0},
        };
        for (Object[] row : cases) {
            String[] params = (String[])row[0];
            Check.equal((long)(Integer)row[1], RImageAnim.readFrameCount(Check.params(params)),
                        String.join("=", params));
        }
    }

    static void soundGaps()
    {
        String[] sounds =
            RImageAnim.readNames(Check.params("Sound1", "Sound\\Sound1.au", "Sound2", "", "Sound3",
                                              "Sound\\Sound3.au", "Sound5", "x.au"),
                                 "Sound", 4);
        Check.equal(new String[] {"Sound\\Sound1.au", null, "Sound\\Sound3.au", null}, sounds,
                    "Sound1, empty Sound2, Sound3");
        String[] images = RImageAnim.readNames(
            Check.params("Image1", "Image\\Image1.gif", "Image3", "Image\\Image3.jpg"), "Image", 3);
        Check.equal(new String[] {"Image\\Image1.gif", null, "Image\\Image3.jpg"}, images,
                    "a frame without its image");
    }

    static void delays()
    {
        String[][] cases = {
            // Delay1 (null: missing), expected milliseconds
            {"300", "300"},         {null, "100"}, {"", "100"}, {"abc", "100"}, {"-5", "100"},
            {"1.5", "100"},         {"0", "10"},   {"5", "10"}, {"10", "10"},   {" 250", "250"},
            {"99999999999", "100"},
        };
        for (String[] row : cases) {
            int[] delays = RImageAnim.readDelays(
                row[0] == null ? Check.params() : Check.params("Delay1", row[0]), 1);
            Check.equal(Long.parseLong(row[1]), delays[0], "Delay1 '" + row[0] + "'");
        }
        Check.equal(new int[] {100, 300},
                    RImageAnim.readDelays(Check.params("Delay1", "100", "Delay2", "300"), 2),
                    "two frames");
    }

    static void positions()
    {
        String[][] cases = {
            // XPos1 (null: missing), expected pixels
            {"10", "10"},   {null, "0"},  {"", "0"},    {"x", "0"},
            {"-20", "-20"}, {" 7 ", "7"}, {"3.5", "0"},
        };
        for (String[] row : cases) {
            int[] xs = RImageAnim.readPositions(
                row[0] == null ? Check.params() : Check.params("XPos1", row[0]), "XPos", 1);
            Check.equal(Long.parseLong(row[1]), xs[0], "XPos1 '" + row[0] + "'");
        }
        Check.equal(new int[] {10, 40},
                    RImageAnim.readPositions(Check.params("YPos1", "10", "YPos2", "40"), "YPos", 2),
                    "YPos");
    }

    static void frameAt()
    {
        int[] example = {100, 300};
        int[] even = {300, 300, 300};
        long[][] cases = {
            // kind, amount, delay set (0: example, 1: even, 2: {500, 500}), time, frame
            {C, 0, 0, 0, 0},
            {C, 0, 0, 99, 0},
            {C, 0, 0, 100, 1},
            {C, 0, 0, 399, 1},
            {C, 0, 0, 400, 0},
            {C, 0, 0, 500, 1},
            {C, 0, 0, 1000000000L, 0},
            // played once: stays on the last frame
            {T, 1, 0, 0, 0},
            {T, 1, 0, 100, 1},
            {T, 1, 0, 399, 1},
            {T, 1, 0, 400, 1},
            {T, 1, 0, 50000, 1},
            // twice
            {T, 2, 0, 400, 0},
            {T, 2, 0, 500, 1},
            {T, 2, 0, 800, 1},
            {T, 2, 0, 90000, 1},
            // a third frame that is not the last one when the time runs out: it stays
            {S, 1, 1, 300, 1},
            {S, 1, 1, 600, 2},
            {S, 1, 1, 900, 0},
            {S, 1, 1, 999, 0},
            {S, 1, 1, 1000, 0},
            {S, 1, 1, 60000, 0},
            // stopping on a frame boundary keeps the frame shown before it
            {S, 1, 2, 999, 1},
            {S, 1, 2, 1000, 1},
            {S, 1, 2, 1500, 1},
            // 0 seconds: the first frame only
            {S, 0, 0, 0, 0},
            {S, 0, 0, 700, 0},
        };
        int[][] sets = {example, even, {500, 500}};
        for (long[] row : cases) {
            int[] delays = sets[(int)row[2]];
            Check.equal(row[4], RImageAnim.frameAt(delays, (int)row[0], (int)row[1], row[3]),
                        "kind " + row[0] + " amount " + row[1] + " delays " +
                            Arrays.toString(delays) + " at " + row[3]);
        }
    }

    static void nextChange()
    {
        int[] example = {100, 300};
        long[][] cases = {
            // kind, amount, delay set (0: example, 1: {300, 300}), time, next change (-1: stopped)
            {C, 0, 0, 0, 100},    {C, 0, 0, 50, 100},   {C, 0, 0, 100, 400}, {C, 0, 0, 399, 400},
            {C, 0, 0, 400, 500},  {T, 1, 0, 100, 400},  {T, 1, 0, 399, 400}, {T, 1, 0, 400, -1},
            {S, 1, 1, 900, 1000}, {S, 1, 1, 999, 1000}, {S, 1, 1, 1000, -1}, {S, 0, 0, 0, -1},
        };
        int[][] sets = {example, {300, 300}};
        for (long[] row : cases)
            Check.equal(row[4],
                        RImageAnim.nextChange(sets[(int)row[2]], (int)row[0], (int)row[1], row[3]),
                        "kind " + row[0] + " amount " + row[1] + " at " + row[3]);
    }

    /**
     * Follows the schedule as the applet's thread does (wake at each change, note each new
     * showing): the frames whose sounds play, in order, and the times they appear.
     */
    static List<String> appear(int[] delays, int kind, int amount, long until)
    {
        List<String> shown = new ArrayList<>();
        long last = -1;
        for (long time = 0; time >= 0 && time <= until;
             time = RImageAnim.nextChange(delays, kind, amount, time)) {
            long showing = RImageAnim.showingAt(delays, kind, amount, time);
            if (showing != last)
                shown.add((showing % delays.length + 1) + "@" + time);
            last = showing;
        }
        return shown;
    }

    static void appearances()
    {
        Object[][] cases = {
            // delays, kind, amount, until, frames (numbered from 1) with the time they appear
            {new int[] {100, 300}, C, 0, 1000L, "[1@0, 2@100, 1@400, 2@500, 1@800, 2@900]"},
            {new int[] {100, 300}, T, 2, 100000L, "[1@0, 2@100, 1@400, 2@500]"},
            {new int[] {300, 300, 300}, S, 1, 100000L, "[1@0, 2@300, 3@600, 1@900]"},
            {new int[] {100, 300}, S, 0, 100000L, "[1@0]"},
            // one frame repeating: it appears again each cycle, so its sound plays again
            {new int[] {250}, C, 0, 800L, "[1@0, 1@250, 1@500, 1@750]"},
            {new int[] {250}, T, 2, 100000L, "[1@0, 1@250]"},
        };
        for (Object[] row : cases) {
            int[] delays = (int[])row[0];
            Check.equal(
                row[4], appear(delays, (Integer)row[1], (Integer)row[2], (Long)row[3]).toString(),
                "kind " + row[1] + " amount " + row[2] + " delays " + Arrays.toString(delays));
        }
    }
}
