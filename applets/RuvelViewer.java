import java.applet.Applet;
import java.applet.AppletContext;
import java.applet.AppletStub;
import java.applet.AudioClip;
import java.awt.AWTException;
import java.awt.Color;
import java.awt.Desktop;
import java.awt.Dimension;
import java.awt.EventQueue;
import java.awt.Frame;
import java.awt.Graphics;
import java.awt.GraphicsEnvironment;
import java.awt.Image;
import java.awt.Panel;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.event.WindowEvent;
import java.awt.event.WindowListener;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.InvocationTargetException;
import java.net.MalformedURLException;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.Collections;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Iterator;
import java.util.Map;
import javax.imageio.ImageIO;
import javax.swing.JOptionPane;

/**
 * Runs the applet of one of our pages in a window, since no current browser runs applets:
 *
 *   RuvelViewer [--snapshot FILE.png [--after MS]] PAGE
 *
 * The window holds the applet at its page size, surrounded by the page's background colour (and
 * background image). The applet class is loaded from the page's own folder, as a browser would.
 * With --snapshot the viewer captures the applet's area from the screen no sooner than MS
 * milliseconds (default 1000) after the applet has started, writes it as PNG and exits: tests check
 * pixels with it.
 */
public final class RuvelViewer extends Panel implements AppletStub, AppletContext, WindowListener
{
    private static final long serialVersionUID = 1L;
    private static final String TITLE = "Ruvel Viewer";
    /** Page background shown around the applet, beyond the page's own spacing. */
    private static final int MARGIN = 10;
    private static final Color DEFAULT_PAGE_COLOR = Color.WHITE;

    private final RuvelPage page;
    private final URL documentBase;
    private final URL codeBase;
    private final Frame frame = new Frame(TITLE);
    private final Map<String, InputStream> streams = new HashMap<>();
    private Image backgroundImage;
    private Applet applet;
    private volatile boolean active;

    private RuvelViewer(RuvelPage page, URL documentBase) throws MalformedURLException
    {
        super(null);
        this.page = page;
        this.documentBase = documentBase;
        this.codeBase = new URL(documentBase, ".");
    }

    public static void main(String[] args)
    {
        String snapshot = null;
        long after = 1000;
        String pagePath = null;
        try {
            for (int i = 0; i < args.length; ++i) {
                if (args[i].equals("--snapshot") && i + 1 < args.length)
                    snapshot = args[++i];
                else if (args[i].equals("--after") && i + 1 < args.length)
                    after = Long.parseLong(args[++i]);
                else if (pagePath == null && !args[i].startsWith("--"))
                    pagePath = args[i];
                else
                    throw new IllegalArgumentException("unexpected argument " + args[i]);
            }
        } catch (IllegalArgumentException e) {
            pagePath = null;
        }
        if (pagePath == null) {
            System.err.println("usage: RuvelViewer [--snapshot FILE.png [--after MS]] PAGE");
            System.exit(2);
        }
        boolean interactive = snapshot == null;
        try {
            RuvelViewer viewer = open(new File(pagePath).getAbsoluteFile());
            if (!interactive)
                viewer.snapshot(new File(snapshot), after);
        } catch (Exception e) {
            fail(e instanceof InvocationTargetException ? e.getCause() : e, interactive);
        }
    }

    private static void fail(Throwable error, boolean interactive)
    {
        String message = error.getMessage() == null ? error.toString() : error.getMessage();
        System.err.println(TITLE + ": " + message);
        if (interactive && !GraphicsEnvironment.isHeadless())
            JOptionPane.showMessageDialog(null, message, TITLE, JOptionPane.ERROR_MESSAGE);
        System.exit(1);
    }

    /** Reads the page, then builds the window and starts the applet on the event thread. */
    static RuvelViewer open(File pageFile) throws Exception
    {
        RuvelPage page;
        try {
            page = RuvelPage.read(pageFile.toPath());
        } catch (java.nio.file.NoSuchFileException e) {
            throw new IOException("Cannot read page " + pageFile + ": no such file", e);
        } catch (IOException e) {
            throw new IOException("Cannot read page " + pageFile + ": " + e.getMessage(), e);
        }
        if (page.code == null || page.className().isEmpty())
            throw new IOException("The page " + pageFile + " holds no applet.");
        RuvelViewer viewer = new RuvelViewer(page, pageFile.toURI().toURL());
        EventQueue.invokeAndWait(() -> {
            try {
                viewer.showPage(pageFile.getName());
            } catch (ReflectiveOperationException | LinkageError | ClassCastException e) {
                throw new IllegalStateException("Cannot load the applet " + page.code + ": " + e,
                                                e);
            }
        });
        return viewer;
    }

    private void showPage(String pageName) throws ReflectiveOperationException
    {
        applet = loadApplet();
        applet.setStub(this);
        applet.setBounds(MARGIN + page.hspace, MARGIN + page.vspace, page.width, page.height);
        add(applet);
        setBackground(page.bgcolor == null ? DEFAULT_PAGE_COLOR : new Color(page.bgcolor));
        setPreferredSize(new Dimension(page.width + 2 * (MARGIN + page.hspace),
                                       page.height + 2 * (MARGIN + page.vspace)));
        if (page.background != null)
            backgroundImage = getImage(resolve(page.background));

        frame.setTitle(TITLE + " - " + pageName);
        frame.add(this);
        frame.addWindowListener(this);
        frame.setLocation(0, 0);
        frame.pack();
        applet.init();
        frame.setVisible(true);
        active = true;
        applet.start();
    }

    /** The applet class from the page's folder, not from the viewer's own folder. */
    private Applet loadApplet() throws ReflectiveOperationException
    {
        ClassLoader platform = ClassLoader.getSystemClassLoader().getParent();
        @SuppressWarnings("resource") // the loader lives as long as the applet
        URLClassLoader loader = new URLClassLoader(new URL[] {codeBase}, platform);
        Class<?> type = Class.forName(page.className(), true, loader);
        return type.asSubclass(Applet.class).getDeclaredConstructor().newInstance();
    }

    private URL resolve(String reference)
    {
        try {
            return new URL(documentBase, reference.replace('\\', '/'));
        } catch (MalformedURLException e) {
            return null;
        }
    }

    /** Tiles the page's background image, if any, under the applet. */
    @Override public void paint(Graphics g)
    {
        Image image = backgroundImage;
        int w = image == null ? -1 : image.getWidth(this);
        int h = image == null ? -1 : image.getHeight(this);
        if (w > 0 && h > 0) {
            Dimension size = getSize();
            for (int y = 0; y < size.height; y += h)
                for (int x = 0; x < size.width; x += w)
                    g.drawImage(image, x, y, this);
        }
        super.paint(g);
    }

    /** Captures the applet's area from the screen after a time, writes it and ends the program. */
    private void snapshot(File target, long afterMillis) throws Exception
    {
        Thread.sleep(afterMillis);
        Robot robot;
        try {
            robot = new Robot();
        } catch (AWTException e) {
            throw new IOException("Cannot capture the screen: " + e.getMessage(), e);
        }
        robot.waitForIdle();
        Rectangle[] area = new Rectangle[1];
        EventQueue.invokeAndWait(() -> {
            Point origin = applet.getLocationOnScreen();
            area[0] = new Rectangle(origin, applet.getSize());
        });
        BufferedImage image = robot.createScreenCapture(area[0]);
        if (!ImageIO.write(image, "png", target))
            throw new IOException("Cannot write " + target);
        EventQueue.invokeAndWait(this::close);
        System.exit(0);
    }

    private void close()
    {
        active = false;
        if (applet != null) {
            applet.stop();
            applet.destroy();
        }
        frame.dispose();
    }

    // ---- AppletStub -------------------------------------------------------------------------

    @Override public boolean isActive() { return active; }

    @Override public URL getDocumentBase() { return documentBase; }

    @Override public URL getCodeBase() { return codeBase; }

    @Override public String getParameter(String name) { return page.parameter(name); }

    @Override public AppletContext getAppletContext() { return this; }

    @Override public void appletResize(int width, int height) { applet.setSize(width, height); }

    // ---- AppletContext ----------------------------------------------------------------------

    @Override public AudioClip getAudioClip(URL url) { return Applet.newAudioClip(url); }

    @Override public Image getImage(URL url)
    {
        return url == null ? null : Toolkit.getDefaultToolkit().createImage(url);
    }

    @Override public Applet getApplet(String name)
    {
        return name != null && name.equalsIgnoreCase(page.id) ? applet : null;
    }

    @Override public Enumeration<Applet> getApplets()
    {
        return Collections.enumeration(Collections.singletonList(applet));
    }

    /** Opens a link in the desktop's browser, with xdg-open where Java has no desktop support. */
    @Override public void showDocument(URL url)
    {
        try {
            URI uri = url.toURI();
            if (Desktop.isDesktopSupported() &&
                Desktop.getDesktop().isSupported(Desktop.Action.BROWSE))
                Desktop.getDesktop().browse(uri);
            else
                new ProcessBuilder("xdg-open", uri.toString()).inheritIO().start();
        } catch (IOException | URISyntaxException | UnsupportedOperationException e) {
            showStatus("Cannot open " + url + ": " + e.getMessage());
        }
    }

    @Override public void showDocument(URL url, String target) { showDocument(url); }

    @Override public void showStatus(String status)
    {
        EventQueue.invokeLater(() -> {
            String base = frame.getTitle().split(" \\| ", 2)[0];
            frame.setTitle(status == null || status.isEmpty() ? base : base + " | " + status);
        });
    }

    @Override public void setStream(String key, InputStream stream)
    {
        synchronized (streams) {
            if (stream == null)
                streams.remove(key);
            else
                streams.put(key, stream);
        }
    }

    @Override public InputStream getStream(String key)
    {
        synchronized (streams) {
            return streams.get(key);
        }
    }

    @Override public Iterator<String> getStreamKeys()
    {
        synchronized (streams) {
            return new HashMap<>(streams).keySet().iterator();
        }
    }

    // ---- Window -----------------------------------------------------------------------------

    @Override public void windowClosing(WindowEvent e)
    {
        close();
        System.exit(0);
    }

    @Override public void windowOpened(WindowEvent e) {}

    @Override public void windowClosed(WindowEvent e) {}

    @Override public void windowIconified(WindowEvent e)
    {
        if (applet != null)
            applet.stop();
    }

    @Override public void windowDeiconified(WindowEvent e)
    {
        if (applet != null)
            applet.start();
    }

    @Override public void windowActivated(WindowEvent e) {}

    @Override public void windowDeactivated(WindowEvent e) {}
}
