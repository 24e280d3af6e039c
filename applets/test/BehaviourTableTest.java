import java.awt.Font;
import java.net.URL;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.function.Function;

/**
 * Runs the shared behaviour table (applets/behaviour/cases.json, the path is the argument)
 * against the applets' logic; ruvel-player.js runs the same table in its own tests.
 */
public class BehaviourTableTest
{
    static final String[] MOTIONS = {"marquee", "horizontal", "vertical", "both"};
    static final String[] KINDS = {"continuous", "times", "seconds"};

    public static void main(String[] args) throws Exception
    {
        @SuppressWarnings("unchecked")
        Map<String, Object> table = (Map<String, Object>)Json.parse(
            new String(Files.readAllBytes(Paths.get(args[0])), StandardCharsets.UTF_8));
        for (Map<String, Object> row : rows(table, "durations"))
            Check.run("durations " + row.get("params"), () -> duration(row));
        for (Map<String, Object> row : rows(table, "image"))
            Check.run("image: " + row.get("name"), () -> image(row));
        for (Map<String, Object> row : rows(table, "text"))
            Check.run("text: " + row.get("name"), () -> text(row));
        for (Map<String, Object> row : rows(table, "references"))
            Check.run("reference " + row.get("ref"), () -> reference(row));
        for (Map<String, Object> row : rows(table, "links"))
            Check.run("link " + row.get("link") + " from " + row.get("base"), () -> link(row));
        Check.finish("BehaviourTableTest");
    }

    @SuppressWarnings("unchecked")
    static List<Map<String, Object>> rows(Map<String, Object> table, String key)
    {
        List<Map<String, Object>> rows = (List<Map<String, Object>>)table.get(key);
        Check.isTrue(rows != null && !rows.isEmpty(), "the table has " + key);
        return rows == null ? new ArrayList<>() : rows;
    }

    @SuppressWarnings("unchecked") static <T> List<T> list(Object value) { return (List<T>)value; }

    @SuppressWarnings("unchecked") static Map<String, Object> map(Object value)
    {
        return (Map<String, Object>)value;
    }

    static int integer(Object value) { return (int)(long)(Long)value; }

    /**
     * The parameters as a page's host hands them to an applet: names without regard to case, the
     * first of two equal names counts.
     */
    static Function<String, String> params(Map<String, Object> row)
    {
        List<List<String>> pairs = list(row.get("params"));
        return name ->
        {
            for (List<String> pair : pairs)
                if (pair.get(0).toLowerCase(Locale.ROOT).equals(name.toLowerCase(Locale.ROOT)))
                    return pair.get(1);
            return null;
        };
    }

    static void duration(Map<String, Object> row)
    {
        Function<String, String> params = params(row);
        String expected = row.get("kind") + " " + row.get("amount");
        int[] image = RImageAnim.readDuration(params);
        int[] text = RTextAnim.readDuration(params);
        Check.equal(expected, KINDS[image[0]] + " " + image[1], "RImageAnim");
        Check.equal(expected, KINDS[text[0]] + " " + text[1], "RTextAnim");
    }

    static void image(Map<String, Object> row)
    {
        Function<String, String> params = params(row);
        int count = RImageAnim.readFrameCount(params);
        String[] images = RImageAnim.readNames(params, "Image", count);
        String[] sounds = RImageAnim.readNames(params, "Sound", count);
        int[] delays = RImageAnim.readDelays(params, count);
        int[] xs = RImageAnim.readPositions(params, "XPos", count);
        int[] ys = RImageAnim.readPositions(params, "YPos", count);
        int[] duration = RImageAnim.readDuration(params);
        if (row.containsKey("frames")) {
            List<Map<String, Object>> frames = list(row.get("frames"));
            Check.equal(frames.size(), count, "frames");
            for (int i = 0; i < Math.min(count, frames.size()); ++i) {
                Map<String, Object> frame = frames.get(i);
                String what = "frame " + (i + 1) + " ";
                if (frame.containsKey("image"))
                    Check.equal(frame.get("image"), images[i], what + "image");
                if (frame.containsKey("sound"))
                    Check.equal(frame.get("sound"), sounds[i], what + "sound");
                if (frame.containsKey("delay"))
                    Check.equal((long)(Long)frame.get("delay"), delays[i], what + "delay");
                if (frame.containsKey("x"))
                    Check.equal((long)(Long)frame.get("x"), xs[i], what + "x");
                if (frame.containsKey("y"))
                    Check.equal((long)(Long)frame.get("y"), ys[i], what + "y");
            }
        }
        if (row.containsKey("back"))
            Check.equal(row.get("back"), Check.hex(RImageAnim.readBackColor(params)), "background");
        if (row.containsKey("link"))
            Check.equal(row.get("link"), RImageAnim.readText(params, "Link"), "link");
        if (row.containsKey("at"))
            for (List<Long> at : BehaviourTableTest.<List<Long>>list(row.get("at"))) {
                long time = at.get(0);
                Check.equal((long)at.get(1),
                            RImageAnim.frameAt(delays, duration[0], duration[1], time) + 1,
                            "frame at " + time);
                long next = RImageAnim.nextChange(delays, duration[0], duration[1], time);
                Check.equal(at.get(2) == null ? "stopped" : String.valueOf(at.get(2)),
                            next < 0 ? "stopped" : String.valueOf(next),
                            "next change after " + time);
            }
        if (row.containsKey("appear")) {
            Map<String, Object> appear = map(row.get("appear"));
            long until = (Long)appear.get("until");
            List<String> shown = new ArrayList<>();
            long last = -1;
            // Wakes at each change as the applet's thread does and notes each new showing.
            for (long time = 0; time >= 0 && time <= until;
                 time = RImageAnim.nextChange(delays, duration[0], duration[1], time)) {
                long showing = RImageAnim.showingAt(delays, duration[0], duration[1], time);
                if (showing != last)
                    shown.add((showing % delays.length + 1) + "@" + time);
                last = showing;
            }
            Check.equal(appear.get("showings"), shown, "showings until " + until);
        }
    }

    static void text(Map<String, Object> row)
    {
        Function<String, String> params = params(row);
        String value = RTextAnim.readText(params, "Text");
        String[] characters = RTextAnim.characters(value == null ? "" : value);
        Font font = RTextAnim.readFont(params);
        int charWidth = RTextAnim.readCharWidth(params);
        int delay = RTextAnim.readDelay(params);
        int motion = RTextAnim.readMotion(params);
        int model = RTextAnim.readColorModel(params);
        int fontRgb = RTextAnim.readFontColor(params);
        int[] duration = RTextAnim.readDuration(params);
        if (row.containsKey("characters"))
            Check.equal(row.get("characters"), Arrays.asList(characters), "characters");
        if (row.containsKey("font")) {
            Map<String, Object> expected = map(row.get("font"));
            Check.equal(expected.get("name") + " " + expected.get("size") + " " +
                            expected.get("style"),
                        font.getName() + " " + font.getSize() + " " + font.getStyle(), "font");
        }
        if (row.containsKey("charWidth"))
            Check.equal((long)(Long)row.get("charWidth"), charWidth, "character width");
        if (row.containsKey("delay"))
            Check.equal((long)(Long)row.get("delay"), delay, "delay");
        if (row.containsKey("motion"))
            Check.equal(row.get("motion"), MOTIONS[motion], "motion");
        if (row.containsKey("back"))
            Check.equal(row.get("back"), Check.hex(RTextAnim.readBackColor(params)), "background");
        if (row.containsKey("link"))
            Check.equal(row.get("link"), RTextAnim.readText(params, "Link"), "link");
        if (row.containsKey("duration")) {
            Map<String, Object> expected = map(row.get("duration"));
            Check.equal(expected.get("kind") + " " + expected.get("amount"),
                        KINDS[duration[0]] + " " + duration[1], "duration");
        }
        if (!row.containsKey("applet"))
            return;
        List<Long> applet = list(row.get("applet"));
        int width = integer(applet.get(0)), height = integer(applet.get(1));
        int textWidth = characters.length * charWidth;
        int textHeight = integer(row.get("textHeight"));
        int pass = RTextAnim.passSteps(motion, width, height, textWidth, textHeight);
        if (row.containsKey("passSteps"))
            Check.equal((long)(Long)row.get("passSteps"), pass, "steps in a pass");
        if (!row.containsKey("at"))
            return;
        for (Map<String, Object> at : BehaviourTableTest.<Map<String, Object>>list(row.get("at"))) {
            long time = (Long)at.get("t");
            long step = RTextAnim.stepAt(duration[0], duration[1], delay, pass, time);
            String what = " at " + time;
            if (at.containsKey("step"))
                Check.equal((long)(Long)at.get("step"), step, "step" + what);
            if (at.containsKey("x"))
                Check.equal((long)(Long)at.get("x"),
                            RTextAnim.textX(motion, step, width, textWidth), "x" + what);
            if (at.containsKey("y"))
                Check.equal((long)(Long)at.get("y"),
                            RTextAnim.textY(motion, step, height, textHeight), "y" + what);
            if (at.containsKey("stopped"))
                Check.equal(at.get("stopped"),
                            RTextAnim.finishedAt(duration[0], duration[1], delay, pass, time),
                            "stopped" + what);
            if (at.containsKey("colors")) {
                List<String> colors = new ArrayList<>();
                for (int i = 0; i < characters.length; ++i)
                    colors.add(Check.hex(
                        RTextAnim.characterColor(model, fontRgb, i, characters.length, step)));
                Check.equal(at.get("colors"), colors, "colours" + what);
            }
        }
    }

    /** A URL as browsers write it: java.net.URL writes file:/tmp for file:///tmp. */
    static String show(URL url)
    {
        if (url == null)
            return null;
        String text = url.toExternalForm();
        return text.startsWith("file:/") && !text.startsWith("file://")
            ? "file://" + text.substring(5)
            : text;
    }

    static void reference(Map<String, Object> row) throws Exception
    {
        URL base = new URL((String)row.get("base"));
        String reference = (String)row.get("ref");
        Check.equal(row.get("url"), show(RImageAnim.resolve(base, reference)), "RImageAnim");
        Check.equal(row.get("url"), show(RTextAnim.resolve(base, reference)), "RTextAnim");
    }

    static void link(Map<String, Object> row) throws Exception
    {
        URL base = new URL((String)row.get("base"));
        String link = (String)row.get("link");
        Check.equal(row.get("url"), show(RImageAnim.linkTarget(base, link)), "RImageAnim");
        Check.equal(row.get("url"), show(RTextAnim.linkTarget(base, link)), "RTextAnim");
    }
}
