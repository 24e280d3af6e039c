import java.net.URL;
import java.util.function.Function;

/**
 * The helpers both applets carry (each applet is one self-contained class file, so each has its
 * own copy): every table runs against RImageAnim and RTextAnim alike.
 */
public class AppletSharedTest
{
    interface DurationReader
    {
        int[] read(Function<String, String> params);
    }

    interface ColorReader
    {
        int read(Function<String, String> params);
    }

    interface Resolver
    {
        URL resolve(URL base, String reference) throws Exception;
    }

    static final String[] APPLETS = {"RImageAnim", "RTextAnim"};
    static final DurationReader[] DURATION = {RImageAnim::readDuration, RTextAnim::readDuration};
    static final ColorReader[] BACK_COLOR = {RImageAnim::readBackColor, RTextAnim::readBackColor};
    static final Resolver[] RESOLVE = {RImageAnim::resolve, RTextAnim::resolve};

    public static void main(String[] args)
    {
        Check.run("duration parameters", AppletSharedTest::duration);
        Check.run("background colour", AppletSharedTest::backColor);
        Check.run("media and link references", AppletSharedTest::references);
        Check.finish("AppletSharedTest");
    }

    static void duration()
    {
        int c = RImageAnim.CONTINUOUS, t = RImageAnim.TIMES, s = RImageAnim.SECONDS;
        Object[][] cases = {
            // parameters, expected {kind, amount}
            {new String[] {"ADuration", "CONTINUOUS"}, new int[] {c, 0}},
            {new String[] {}, new int[] {c, 0}},
            {new String[] {"ADurationT", "3"}, new int[] {t, 3}},
            {new String[] {"ADurationT", " 2 "}, new int[] {t, 2}},
            {new String[] {"ADurationT", "0"}, new int[] {c, 0}},
            {new String[] {"ADurationT", "-4"}, new int[] {c, 0}},
            {new String[] {"ADurationT", "twice"}, new int[] {c, 0}},
            {new String[] {"ADurationT", ""}, new int[] {c, 0}},
            {new String[] {"ADurationS", "5"}, new int[] {s, 5}},
            {new String[] {"ADurationS", "0"}, new int[] {s, 0}},
            {new String[] {"ADurationS", "-1"}, new int[] {c, 0}},
            {new String[] {"ADurationS", "1.5"}, new int[] {c, 0}},
            {new String[] {"ADurationT", "bad", "ADurationS", "7"}, new int[] {s, 7}},
        };
        for (int a = 0; a < APPLETS.length; ++a)
            for (Object[] row : cases) {
                String[] params = (String[])row[0];
                Check.equal(row[1], DURATION[a].read(Check.params(params)),
                            APPLETS[a] + " " + String.join("=", params));
            }
        Check.isTrue(RImageAnim.CONTINUOUS == RTextAnim.CONTINUOUS &&
                         RImageAnim.TIMES == RTextAnim.TIMES &&
                         RImageAnim.SECONDS == RTextAnim.SECONDS,
                     "both applets number the duration kinds alike");
    }

    static void backColor()
    {
        Object[][] cases = {
            // ABackColor (null: missing), expected Java RGB
            {null, 0xC0C0C0},
            {"   255", 0xFF0000}, // red, right-aligned with leading blanks as the editor writes it
            {" 65280", 0x00FF00},
            {"16711680", 0x0000FF},
            {"1193046", 0x563412}, // 0x123456: red 0x56, green 0x34, blue 0x12
            {"0", 0x000000},
            {"16777215", 0xFFFFFF},
            {"16777216", 0xC0C0C0}, // beyond a colour value
            {"-1", 0xC0C0C0},
            {"red", 0xC0C0C0},
            {"", 0xC0C0C0},
        };
        for (int a = 0; a < APPLETS.length; ++a)
            for (Object[] row : cases) {
                String value = (String)row[0];
                Function<String, String> params =
                    value == null ? Check.params() : Check.params("ABackColor", value);
                Check.rgb((Integer)row[1], BACK_COLOR[a].read(params),
                          APPLETS[a] + " ABackColor '" + value + "'");
            }
    }

    static void references() throws Exception
    {
        String[][] cases = {
            // base, reference, expected
            {"file:/tmp/ws/RImageAnim.html", "Image\\Image1.gif", "file:/tmp/ws/Image/Image1.gif"},
            {"file:/tmp/ws/RImageAnim.html", "Sound\\Sound3.au", "file:/tmp/ws/Sound/Sound3.au"},
            {"file:/tmp/ws/RTextAnim.html", "Music.au", "file:/tmp/ws/Music.au"},
            {"file:/tmp/my%20ws/RImageAnim.html", "Image\\Image2.jpg",
             "file:/tmp/my%20ws/Image/Image2.jpg"},
            {"http://host/dir/RImageAnim.html", "Image\\Image2.jpg",
             "http://host/dir/Image/Image2.jpg"},
            {"file:/tmp/ws/RImageAnim.html", "..\\index.html", "file:/tmp/index.html"},
            {"file:/tmp/ws/RImageAnim.html", "next.html", "file:/tmp/ws/next.html"},
            {"file:/tmp/ws/RImageAnim.html", "http://example.com/a\\b", "http://example.com/a\\b"},
        };
        for (int a = 0; a < APPLETS.length; ++a)
            for (String[] row : cases)
                Check.equal(row[2], RESOLVE[a].resolve(new URL(row[0]), row[1]).toString(),
                            APPLETS[a] + " " + row[1] + " against " + row[0]);
    }
}
