import java.applet.Applet;
import java.applet.AudioClip;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Image;
import java.awt.event.MouseEvent;
import java.awt.event.MouseListener;
import java.net.MalformedURLException;
import java.net.URL;
import java.text.BreakIterator;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.function.Function;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/**
 * Text animation applet. Draws Text one character (as a reader counts them: an emoji or a letter
 * with its accents is one) every CharWidth pixels, moves it one step
 * every Delay milliseconds (bouncing vertically with ETH, horizontally with ETV, scrolling from
 * right to left with neither), colours it with FontColor or a colour model, loops Music while the
 * applet runs, and opens Link on a click.
 *
 * The editor copies only this one class file into a workspace, so the class must run on its own:
 * all logic lives here as static methods on plain values (tested without a window), and the class
 * declares no nested, local or anonymous classes. The helpers it shares with RImageAnim are
 * copies for the same reason.
 */
public class RTextAnim extends Applet implements Runnable, MouseListener
{
    private static final long serialVersionUID = 1L;

    /** Duration kinds: loop forever, run the motion's cycle n times, stop after s seconds. */
    static final int CONTINUOUS = 0;
    static final int TIMES = 1;
    static final int SECONDS = 2;

    /** Motions, from the flags ETH (vertical bounce) and ETV (horizontal bounce). */
    static final int MARQUEE = 0;
    static final int BOUNCE_HORIZONTAL = 1;
    static final int BOUNCE_VERTICAL = 2;
    static final int BOUNCE_BOTH = 3;

    /** Colour models of FontColorModel; NO_MODEL uses FontColor. */
    static final int NO_MODEL = 0;
    static final int RAINBOW = 1;
    static final int COLOR_CYCLE = 2;
    static final int FLOWING_RAINBOW = 3;

    /** Pixels the text moves per step along each moving axis. */
    static final int STEP = 4;
    static final int DEFAULT_DELAY = 100;
    /** Shorter delays are raised to this, so the animation thread never spins. */
    static final int MIN_DELAY = 10;
    static final int DEFAULT_CHAR_WIDTH = 10;
    static final int DEFAULT_FONT_SIZE = 12;
    static final String DEFAULT_FONT_NAME = "SansSerif";
    /** Colour value of the default background (silver), as the page writes colours. */
    static final int SILVER = 12632256;
    static final int MAX_COLOR_VALUE = 0xFFFFFF;

    /** One user-perceived character (grapheme cluster); null on Java 8, which lacks \X. */
    private static final Pattern GRAPHEME = graphemePattern();

    // Read once in init().
    /** The text's characters, each drawn in a cell of its own. */
    private String[] characters = new String[0];
    private Font font;
    private int charWidth = DEFAULT_CHAR_WIDTH;
    private int fontRgb;
    private int colorModel = NO_MODEL;
    private int delay = DEFAULT_DELAY;
    private int motion = MARQUEE;
    private int durationKind = CONTINUOUS;
    private int durationAmount;
    private String link;
    private String musicName;
    private AudioClip music;

    private volatile Thread runner;
    private volatile long step;
    private Image buffer;

    // Parameters

    /**
     * An integer parameter; blanks around the digits are allowed. A missing, malformed or
     * out-of-range value gives def.
     */
    static int readInt(Function<String, String> params, String name, int def, int min, int max)
    {
        String value = params.apply(name);
        if (value == null)
            return def;
        String digits = value.trim();
        // ASCII digits only: Java would also take other scripts' digits, which no browser does.
        if (!digits.matches("[+-]?[0-9]+"))
            return def;
        try {
            long number = Long.parseLong(digits);
            return number < min || number > max ? def : (int)number;
        } catch (NumberFormatException e) {
            return def;
        }
    }

    /** A text parameter, or null when it is missing or empty. */
    static String readText(Function<String, String> params, String name)
    {
        String value = params.apply(name);
        return value == null || value.isEmpty() ? null : value;
    }

    /** The page's colour value (red + 256 * green + 65536 * blue) as a Java RGB number. */
    static int colorValueToRgb(int value)
    {
        int red = value & 0xFF;
        int green = (value >> 8) & 0xFF;
        int blue = (value >> 16) & 0xFF;
        return (red << 16) | (green << 8) | blue;
    }

    /** ABackColor as Java RGB; silver when missing or not a colour value. */
    static int readBackColor(Function<String, String> params)
    {
        return colorValueToRgb(readInt(params, "ABackColor", SILVER, 0, MAX_COLOR_VALUE));
    }

    /**
     * The duration as {kind, amount}. ADurationT with a count of at least 1 runs the motion's
     * cycle that many times; ADurationS with 0 or more seconds stops after them; anything else,
     * ADuration "CONTINUOUS" included, runs forever.
     */
    static int[] readDuration(Function<String, String> params)
    {
        int times = readInt(params, "ADurationT", 0, 1, Integer.MAX_VALUE);
        if (times >= 1)
            return new int[] {TIMES, times};
        int seconds = readInt(params, "ADurationS", -1, 0, Integer.MAX_VALUE);
        if (seconds >= 0)
            return new int[] {SECONDS, seconds};
        return new int[] {CONTINUOUS, 0};
    }

    /**
     * A reference from the page resolved against its address. The editor writes references with
     * a backslash; without a scheme of its own, a backslash is a separator.
     */
    static URL resolve(URL base, String reference) throws MalformedURLException
    {
        String clean = clean(reference);
        return new URL(base, hasScheme(clean) ? clean : clean.replace('\\', '/'));
    }

    /**
     * A reference as browsers read it: tabs and line breaks inside it dropped, blanks and control
     * characters at its ends trimmed.
     */
    private static String clean(String reference)
    {
        return reference.replaceAll("[\t\n\r]", "").trim();
    }

    private static boolean hasScheme(String reference)
    {
        return reference.matches("(?s)[A-Za-z][A-Za-z0-9+.-]*:.*");
    }

    /**
     * Where a click on the applet goes, or null when the link is not followed: only http, https
     * and mailto links and links relative to the page are, so a page cannot run script or open
     * local files through an applet's link.
     */
    static URL linkTarget(URL base, String link)
    {
        if (link == null)
            return null;
        try {
            URL target = resolve(base, link);
            String scheme = target.getProtocol().toLowerCase(Locale.ROOT);
            boolean web =
                scheme.equals("http") || scheme.equals("https") || scheme.equals("mailto");
            boolean relative = !hasScheme(clean(link));
            return web || relative && scheme.equals(base.getProtocol()) ? target : null;
        } catch (MalformedURLException | RuntimeException e) {
            return null;
        }
    }

    /** ETH "1" bounces vertically, ETV "1" horizontally; with neither the text scrolls. */
    static int readMotion(Function<String, String> params)
    {
        boolean vertical = isOne(params.apply("ETH"));
        boolean horizontal = isOne(params.apply("ETV"));
        if (vertical && horizontal)
            return BOUNCE_BOTH;
        if (vertical)
            return BOUNCE_VERTICAL;
        return horizontal ? BOUNCE_HORIZONTAL : MARQUEE;
    }

    private static boolean isOne(String flag) { return flag != null && flag.trim().equals("1"); }

    /** FontColorModel 1, 2 or 3; anything else means no model. */
    static int readColorModel(Function<String, String> params)
    {
        return readInt(params, "FontColorModel", NO_MODEL, RAINBOW, FLOWING_RAINBOW);
    }

    /** FontColor as Java RGB; black when missing or not a colour value. */
    static int readFontColor(Function<String, String> params)
    {
        return colorValueToRgb(readInt(params, "FontColor", 0, 0, MAX_COLOR_VALUE));
    }

    /** FontStyle 0 plain, 1 bold, 2 italic as a java.awt.Font style; plain otherwise. */
    static int readFontStyle(Function<String, String> params)
    {
        switch (readInt(params, "FontStyle", 0, 0, 2)) {
        case 1:
            return Font.BOLD;
        case 2:
            return Font.ITALIC;
        default:
            return Font.PLAIN;
        }
    }

    static Font readFont(Function<String, String> params)
    {
        String name = readText(params, "FontName");
        name = name == null || name.trim().isEmpty() ? DEFAULT_FONT_NAME : name.trim();
        int size = readInt(params, "FontSize", DEFAULT_FONT_SIZE, 1, 1000);
        return new Font(name, readFontStyle(params), size);
    }

    static int readCharWidth(Function<String, String> params)
    {
        return readInt(params, "CharWidth", DEFAULT_CHAR_WIDTH, 0, 1000);
    }

    static int readDelay(Function<String, String> params)
    {
        return Math.max(MIN_DELAY, readInt(params, "Delay", DEFAULT_DELAY, 0, Integer.MAX_VALUE));
    }

    private static Pattern graphemePattern()
    {
        try {
            return Pattern.compile("\\X");
        } catch (PatternSyntaxException e) {
            return null;
        }
    }

    /**
     * The text as the characters a reader sees: an emoji (even one made of several code points),
     * a letter with its combining accents or a flag is one character, drawn in one cell and
     * counted once for the width and the colours. Java 8 has no \X; there the platform's
     * character breaks serve, which join accents and surrogate pairs but not every emoji sequence.
     */
    static String[] characters(String text) { return characters(text, GRAPHEME); }

    /** The characters found by a grapheme pattern, or by BreakIterator when it is null. */
    static String[] characters(String text, Pattern graphemes)
    {
        List<String> result = new ArrayList<>();
        if (graphemes != null) {
            Matcher grapheme = graphemes.matcher(text);
            while (grapheme.find())
                result.add(grapheme.group());
        } else {
            BreakIterator breaks = BreakIterator.getCharacterInstance(Locale.ROOT);
            breaks.setText(text);
            int start = breaks.first();
            for (int end = breaks.next(); end != BreakIterator.DONE;
                 start = end, end = breaks.next())
                result.add(text.substring(start, end));
        }
        return result.toArray(new String[0]);
    }

    // Colour models

    /**
     * The colour of character index (of count) at a step, as Java RGB. This is the one place
     * where the colour models are defined:
     * 1 Rainbow: each character its own hue, spread evenly along the text from red through the
     *   spectrum, the same at every step;
     * 2 Colour cycle: the whole text in one hue, starting at red and advancing 10 degrees a step;
     * 3 Flowing rainbow: neighbouring characters 30 degrees of hue apart, the pattern moving
     *   15 degrees a step from the first character towards the last.
     * Every model uses full saturation and brightness; no model uses fontRgb.
     */
    static int characterColor(int model, int fontRgb, int index, int count, long step)
    {
        switch (model) {
        case RAINBOW:
            return hueToRgb(count <= 0 ? 0 : 360L * index / count);
        case COLOR_CYCLE:
            return hueToRgb(10 * step);
        case FLOWING_RAINBOW:
            return hueToRgb(30L * index - 15 * step);
        default:
            return fontRgb;
        }
    }

    /** A hue in degrees (any whole number, taken modulo 360) at full saturation and brightness. */
    static int hueToRgb(long degrees)
    {
        int hue = (int)Math.floorMod(degrees, 360L);
        int rising = (255 * (hue % 60) + 30) / 60;
        int falling = 255 - rising;
        switch (hue / 60) {
        case 0:
            return rgb(255, rising, 0);
        case 1:
            return rgb(falling, 255, 0);
        case 2:
            return rgb(0, 255, rising);
        case 3:
            return rgb(0, falling, 255);
        case 4:
            return rgb(rising, 0, 255);
        default:
            return rgb(255, 0, falling);
        }
    }

    private static int rgb(int red, int green, int blue)
    {
        return (red << 16) | (green << 8) | blue;
    }

    // Layout and motion

    /** Steps the text needs to cover a distance (at least 1). */
    static int stepsFor(int distance) { return distance <= 0 ? 1 : (distance + STEP - 1) / STEP; }

    /**
     * A position bouncing between 0 and span (span may be negative when the text is larger than
     * the applet): it starts at 0, moves STEP pixels a step to span and back again.
     */
    static int bounce(long step, int span)
    {
        int range = Math.abs(span);
        if (range == 0)
            return 0;
        int steps = stepsFor(2 * range);
        int travelled = (int)Math.floorMod(step, (long)steps) * STEP;
        int offset = travelled <= range ? travelled : 2 * range - travelled;
        return span >= 0 ? offset : -offset;
    }

    /**
     * The left edge of scrolling text: it starts at the left edge of the applet, moves left until
     * it has gone, and re-enters from the right edge back to its start.
     */
    static int marquee(long step, int appletWidth, int textWidth)
    {
        int round = appletWidth + textWidth;
        if (round <= 0)
            return 0;
        int travelled = (int)Math.floorMod(step, (long)stepsFor(round)) * STEP;
        return travelled < textWidth ? -travelled : round - travelled;
    }

    /** The text centred in a length (negative when the text is the larger). */
    static int centred(int length, int textLength) { return Math.floorDiv(length - textLength, 2); }

    /** The left edge of the text box at a step. */
    static int textX(int motion, long step, int appletWidth, int textWidth)
    {
        switch (motion) {
        case BOUNCE_HORIZONTAL:
        case BOUNCE_BOTH:
            return bounce(step, appletWidth - textWidth);
        case BOUNCE_VERTICAL:
            return centred(appletWidth, textWidth);
        default:
            return marquee(step, appletWidth, textWidth);
        }
    }

    /** The top edge of the text box (ascent plus descent high) at a step. */
    static int textY(int motion, long step, int appletHeight, int textHeight)
    {
        if (motion == BOUNCE_VERTICAL || motion == BOUNCE_BOTH)
            return bounce(step, appletHeight - textHeight);
        return centred(appletHeight, textHeight);
    }

    /**
     * Steps in one pass, the unit of ADurationT: for scrolling text, once out to the left and in
     * again to its start; for a bounce, to the far side and back (the horizontal one when the text
     * bounces both ways and can move horizontally). After whole passes the text is at its start.
     */
    static int passSteps(int motion, int appletWidth, int appletHeight, int textWidth,
                         int textHeight)
    {
        int across = 2 * Math.abs(appletWidth - textWidth);
        int down = 2 * Math.abs(appletHeight - textHeight);
        switch (motion) {
        case BOUNCE_HORIZONTAL:
            return stepsFor(across);
        case BOUNCE_VERTICAL:
            return stepsFor(down);
        case BOUNCE_BOTH:
            return stepsFor(across > 0 ? across : down);
        default:
            return stepsFor(appletWidth + textWidth);
        }
    }

    /**
     * The step on screen at a time. After n passes it stays at the step that ends them; after s
     * seconds at the step shown just before the stop.
     */
    static long stepAt(int kind, int amount, int delay, int passSteps, long elapsed)
    {
        long step = Math.max(0, elapsed) / delay;
        if (kind == TIMES)
            return Math.min(step, (long)amount * passSteps);
        if (kind == SECONDS)
            return Math.min(step, amount == 0 ? 0 : (amount * 1000L - 1) / delay);
        return step;
    }

    /** Whether the text has stopped moving at a time. */
    static boolean finishedAt(int kind, int amount, int delay, int passSteps, long elapsed)
    {
        if (kind == TIMES)
            return elapsed / delay >= (long)amount * passSteps;
        if (kind == SECONDS)
            return elapsed >= amount * 1000L;
        return false;
    }

    // Applet

    @Override public void init()
    {
        Function<String, String> params = this::getParameter;
        String value = readText(params, "Text");
        characters = characters(value == null ? "" : value);
        font = readFont(params);
        charWidth = readCharWidth(params);
        fontRgb = readFontColor(params);
        colorModel = readColorModel(params);
        delay = readDelay(params);
        motion = readMotion(params);
        int[] duration = readDuration(params);
        durationKind = duration[0];
        durationAmount = duration[1];
        link = readText(params, "Link");
        musicName = readText(params, "Music");
        setBackground(new Color(readBackColor(params)));
        addMouseListener(this);
        if (linkTarget(getDocumentBase(), link) != null)
            setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
    }

    /** Each start runs the animation from its first step; the music loops until stop(). */
    @Override public void start()
    {
        step = 0;
        Thread thread = new Thread(this, "RTextAnim");
        thread.setDaemon(true);
        runner = thread;
        thread.start();
    }

    @Override public void stop()
    {
        Thread thread = runner;
        runner = null;
        if (thread != null)
            thread.interrupt();
        AudioClip clip = music;
        if (clip != null)
            clip.stop();
    }

    @Override public void run()
    {
        Thread me = Thread.currentThread();
        startMusic();
        long started = System.nanoTime();
        repaint();
        try {
            while (runner == me) {
                long elapsed = (System.nanoTime() - started) / 1000000L;
                int pass = currentPassSteps();
                long now = stepAt(durationKind, durationAmount, delay, pass, elapsed);
                if (now != step) {
                    step = now;
                    repaint();
                }
                if (finishedAt(durationKind, durationAmount, delay, pass, elapsed))
                    break;
                Thread.sleep(delay - elapsed % delay);
            }
        } catch (InterruptedException e) {
            // stop() ends the animation.
        }
    }

    private void startMusic()
    {
        if (musicName == null)
            return;
        try {
            if (music == null)
                music = getAudioClip(resolve(getDocumentBase(), musicName));
            if (music != null && runner == Thread.currentThread())
                music.loop();
        } catch (MalformedURLException | RuntimeException e) {
            showStatus("RTextAnim: cannot play " + musicName);
        }
    }

    private int currentPassSteps()
    {
        Dimension size = getSize();
        FontMetrics metrics = getFontMetrics(font);
        return passSteps(motion, size.width, size.height, characters.length * charWidth,
                         metrics.getAscent() + metrics.getDescent());
    }

    /** Paints the whole picture every time, through an off-screen buffer, so nothing flickers. */
    @Override public void update(Graphics g) { paint(g); }

    @Override public void paint(Graphics g)
    {
        Dimension size = getSize();
        if (size.width <= 0 || size.height <= 0)
            return;
        if (buffer == null || buffer.getWidth(null) != size.width ||
            buffer.getHeight(null) != size.height)
            buffer = createImage(size.width, size.height);
        if (buffer == null) {
            paintText(g, size);
            return;
        }
        Graphics off = buffer.getGraphics();
        try {
            paintText(off, size);
        } finally {
            off.dispose();
        }
        g.drawImage(buffer, 0, 0, this);
    }

    private void paintText(Graphics g, Dimension size)
    {
        g.setColor(getBackground());
        g.fillRect(0, 0, size.width, size.height);
        if (font == null)
            return;
        g.setFont(font);
        FontMetrics metrics = g.getFontMetrics();
        int count = characters.length;
        long at = step;
        int x = textX(motion, at, size.width, count * charWidth);
        int baseline = textY(motion, at, size.height, metrics.getAscent() + metrics.getDescent()) +
                       metrics.getAscent();
        for (int i = 0; i < count; ++i) {
            g.setColor(new Color(characterColor(colorModel, fontRgb, i, count, at)));
            g.drawString(characters[i], x + i * charWidth, baseline);
        }
    }

    // Link

    @Override public void mouseClicked(MouseEvent e)
    {
        URL target = linkTarget(getDocumentBase(), link);
        if (target != null)
            getAppletContext().showDocument(target);
        else if (link != null)
            showStatus("RTextAnim: link not followed: " + link);
    }

    @Override public void mouseEntered(MouseEvent e)
    {
        if (link != null)
            showStatus(link);
    }

    @Override public void mouseExited(MouseEvent e)
    {
        if (link != null)
            showStatus("");
    }

    @Override public void mousePressed(MouseEvent e) {}

    @Override public void mouseReleased(MouseEvent e) {}

    @Override public String getAppletInfo() { return "RTextAnim: text animation applet of Ruvel"; }
}
