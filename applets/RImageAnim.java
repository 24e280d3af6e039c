import java.applet.Applet;
import java.applet.AudioClip;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.Dimension;
import java.awt.Graphics;
import java.awt.Image;
import java.awt.MediaTracker;
import java.awt.event.MouseEvent;
import java.awt.event.MouseListener;
import java.net.MalformedURLException;
import java.net.URL;
import java.util.Locale;
import java.util.function.Function;

/**
 * Image animation applet. Frame n shows the image ImageN at (XPosN, YPosN) for DelayN
 * milliseconds and plays SoundN as it appears; the sequence repeats as the duration parameters
 * say, on the background colour ABackColor, and a click opens Link.
 *
 * The editor copies only this one class file into a workspace, so the class must run on its own:
 * all logic lives here as static methods on plain values (tested without a window), and the class
 * declares no nested, local or anonymous classes.
 */
public class RImageAnim extends Applet implements Runnable, MouseListener
{
    private static final long serialVersionUID = 1L;

    /** Duration kinds: loop forever, play the sequence n times, stop after s seconds. */
    static final int CONTINUOUS = 0;
    static final int TIMES = 1;
    static final int SECONDS = 2;

    static final int DEFAULT_DELAY = 100;
    /** Shorter delays are raised to this, so the animation thread never spins. */
    static final int MIN_DELAY = 10;
    /** Largest frame count taken from TotalImages; also bounds the search for ImageN. */
    static final int MAX_FRAMES = 1000;
    /** Colour value of the default background (silver), as the page writes colours. */
    static final int SILVER = 12632256;
    static final int MAX_COLOR_VALUE = 0xFFFFFF;

    // Read once in init().
    private int[] delays = new int[0];
    private int[] xs = new int[0];
    private int[] ys = new int[0];
    private String[] soundNames = new String[0];
    private Image[] images = new Image[0];
    private AudioClip[] sounds = new AudioClip[0];
    private int durationKind = CONTINUOUS;
    private int durationAmount;
    private String link;

    private volatile Thread runner;
    /** The frame being shown, -1 while the images load. */
    private volatile int current = -1;
    private Image buffer;

    // Parameters

    /**
     * An integer parameter; blanks around the digits are allowed. A missing, malformed or
     * out-of-range value gives def.
     */
    static int readInt(Function<String, String> params, String name, int def, int min, int max)
    {
        String text = params.apply(name);
        if (text == null)
            return def;
        String digits = text.trim();
        // ASCII digits only: Java would also take other scripts' digits, which no browser does.
        if (!digits.matches("[+-]?[0-9]+"))
            return def;
        try {
            long value = Long.parseLong(digits);
            return value < min || value > max ? def : (int)value;
        } catch (NumberFormatException e) {
            return def;
        }
    }

    /** A text parameter, or null when it is missing or empty. */
    static String readText(Function<String, String> params, String name)
    {
        String text = params.apply(name);
        return text == null || text.isEmpty() ? null : text;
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
     * The duration as {kind, amount}. ADurationT with a count of at least 1 plays the sequence
     * that many times; ADurationS with 0 or more seconds stops after them; anything else,
     * ADuration "CONTINUOUS" included, loops forever.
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

    /** TotalImages; when missing or malformed, the number of Image1, Image2, ... in a row. */
    static int readFrameCount(Function<String, String> params)
    {
        int total = readInt(params, "TotalImages", -1, 0, MAX_FRAMES);
        if (total >= 0)
            return total;
        int count = 0;
        while (count < MAX_FRAMES && readText(params, "Image" + (count + 1)) != null)
            ++count;
        return count;
    }

    /** prefix1 .. prefixN; null where a frame has none (sounds keep their frame numbers). */
    static String[] readNames(Function<String, String> params, String prefix, int count)
    {
        String[] names = new String[count];
        for (int i = 0; i < count; ++i)
            names[i] = readText(params, prefix + (i + 1));
        return names;
    }

    /**
     * Delay1 .. DelayN in milliseconds; missing or malformed is 100, short ones are raised to 10.
     */
    static int[] readDelays(Function<String, String> params, int count)
    {
        int[] result = new int[count];
        for (int i = 0; i < count; ++i)
            result[i] = Math.max(
                MIN_DELAY, readInt(params, "Delay" + (i + 1), DEFAULT_DELAY, 0, Integer.MAX_VALUE));
        return result;
    }

    /** prefix1 .. prefixN in pixels; missing or malformed is 0. */
    static int[] readPositions(Function<String, String> params, String prefix, int count)
    {
        int[] result = new int[count];
        for (int i = 0; i < count; ++i)
            result[i] = readInt(params, prefix + (i + 1), 0, Integer.MIN_VALUE, Integer.MAX_VALUE);
        return result;
    }

    /**
     * A reference from the page resolved against its address. The editor writes references with
     * a backslash (Image\Image1.gif); without a scheme of its own, a backslash is a separator.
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

    // Schedule

    static long cycleLength(int[] delays)
    {
        long total = 0;
        for (int delay : delays)
            total += delay;
        return total;
    }

    /** Milliseconds after which the animation stands still, or -1 when it loops forever. */
    static long stopTime(int[] delays, int kind, int amount)
    {
        if (kind == TIMES) {
            long cycle = cycleLength(delays);
            // A count and delays so large that the product overflows never end in practice.
            return cycle > 0 && amount > Long.MAX_VALUE / cycle ? Long.MAX_VALUE : amount * cycle;
        }
        if (kind == SECONDS)
            return amount * 1000L;
        return -1;
    }

    /**
     * Which showing of a frame is on screen at a time: cycle * frames + frame. Once the animation
     * has stopped it keeps the frame that was shown just before the stop (the last frame after n
     * times; the first frame when it stops after 0 seconds). delays must not be empty.
     */
    static long showingAt(int[] delays, int kind, int amount, long elapsed)
    {
        long stop = stopTime(delays, kind, amount);
        if (stop >= 0 && elapsed >= stop)
            elapsed = stop - 1;
        if (elapsed < 0)
            return 0;
        long cycle = cycleLength(delays);
        long showing = elapsed / cycle * delays.length;
        long into = elapsed % cycle;
        int frame = 0;
        while (into >= delays[frame])
            into -= delays[frame++];
        return showing + frame;
    }

    /** The frame index on screen at a time. */
    static int frameAt(int[] delays, int kind, int amount, long elapsed)
    {
        return (int)(showingAt(delays, kind, amount, elapsed) % delays.length);
    }

    /** The next time after elapsed at which the picture may change, or -1 once it has stopped. */
    static long nextChange(int[] delays, int kind, int amount, long elapsed)
    {
        long stop = stopTime(delays, kind, amount);
        if (stop >= 0 && elapsed >= stop)
            return -1;
        long cycle = cycleLength(delays);
        long end = Math.max(0, elapsed) / cycle * cycle;
        for (int frame = 0; end <= elapsed; ++frame)
            end += delays[frame];
        return stop >= 0 ? Math.min(end, stop) : end;
    }

    // Applet

    @Override public void init()
    {
        Function<String, String> params = this::getParameter;
        int count = readFrameCount(params);
        String[] imageNames = readNames(params, "Image", count);
        soundNames = readNames(params, "Sound", count);
        delays = readDelays(params, count);
        xs = readPositions(params, "XPos", count);
        ys = readPositions(params, "YPos", count);
        int[] duration = readDuration(params);
        durationKind = duration[0];
        durationAmount = duration[1];
        link = readText(params, "Link");
        setBackground(new Color(readBackColor(params)));

        images = new Image[count];
        sounds = new AudioClip[count];
        for (int i = 0; i < count; ++i)
            images[i] = imageNames[i] == null ? null : loadImage(imageNames[i]);
        addMouseListener(this);
        if (linkTarget(getDocumentBase(), link) != null)
            setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
    }

    private Image loadImage(String name)
    {
        try {
            return getImage(resolve(getDocumentBase(), name));
        } catch (MalformedURLException | RuntimeException e) {
            showStatus("RImageAnim: cannot load " + name);
            return null;
        }
    }

    private AudioClip loadSound(String name)
    {
        try {
            return getAudioClip(resolve(getDocumentBase(), name));
        } catch (MalformedURLException | RuntimeException e) {
            showStatus("RImageAnim: cannot load " + name);
            return null;
        }
    }

    /** Each start plays the animation from its first frame. */
    @Override public void start()
    {
        if (delays.length == 0)
            return;
        Thread thread = new Thread(this, "RImageAnim");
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
    }

    @Override public void run()
    {
        Thread me = Thread.currentThread();
        try {
            loadMedia();
            long started = System.nanoTime();
            long shown = -1;
            while (runner == me) {
                long elapsed = (System.nanoTime() - started) / 1000000L;
                long showing = showingAt(delays, durationKind, durationAmount, elapsed);
                if (showing != shown) {
                    shown = showing;
                    current = (int)(showing % delays.length);
                    playSound(current);
                    repaint();
                }
                long next = nextChange(delays, durationKind, durationAmount, elapsed);
                if (next < 0)
                    break;
                Thread.sleep(Math.max(1, next - elapsed));
            }
        } catch (InterruptedException e) {
            // stop() ends the animation.
        }
    }

    /** Waits for every image before the clock starts, so no frame is cut short by loading. */
    private void loadMedia() throws InterruptedException
    {
        MediaTracker tracker = new MediaTracker(this);
        for (int i = 0; i < images.length; ++i)
            if (images[i] != null)
                tracker.addImage(images[i], i);
        tracker.waitForAll();
        for (int i = 0; i < soundNames.length; ++i)
            if (soundNames[i] != null && sounds[i] == null)
                sounds[i] = loadSound(soundNames[i]);
    }

    private void playSound(int frame)
    {
        AudioClip clip = sounds[frame];
        if (clip == null)
            return;
        try {
            clip.play();
        } catch (RuntimeException e) {
            showStatus("RImageAnim: cannot play " + soundNames[frame]);
        }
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
            paintFrame(g, size);
            return;
        }
        Graphics off = buffer.getGraphics();
        try {
            paintFrame(off, size);
        } finally {
            off.dispose();
        }
        g.drawImage(buffer, 0, 0, this);
    }

    private void paintFrame(Graphics g, Dimension size)
    {
        g.setColor(getBackground());
        g.fillRect(0, 0, size.width, size.height);
        int frame = current;
        if (frame >= 0 && frame < images.length && images[frame] != null)
            g.drawImage(images[frame], xs[frame], ys[frame], this);
    }

    // Link

    @Override public void mouseClicked(MouseEvent e)
    {
        URL target = linkTarget(getDocumentBase(), link);
        if (target != null)
            getAppletContext().showDocument(target);
        else if (link != null)
            showStatus("RImageAnim: link not followed: " + link);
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

    @Override public String getAppletInfo()
    {
        return "RImageAnim: image animation applet of Ruvel";
    }
}
