import java.applet.Applet;
import java.applet.AppletContext;
import java.applet.AppletStub;
import java.applet.AudioClip;
import java.awt.AWTException;
import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Desktop;
import java.awt.Dimension;
import java.awt.EventQueue;
import java.awt.Frame;
import java.awt.Graphics;
import java.awt.GraphicsEnvironment;
import java.awt.Image;
import java.awt.Insets;
import java.awt.Label;
import java.awt.Panel;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.ScrollPane;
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
 * Shows one of our applet pages as a browser would, since no current browser runs applets:
 *
 *   RuvelViewer [--maximized] [--snapshot FILE.png [--after MS] [--page]] PAGE
 *
 * The window shows the page: its background colour (white when it sets none) and tiled
 * background image, the applet at its place with the body's margin, its alignment and spacing,
 * and a status line below. Only Ruvel's own two applets run, loaded from the viewer's own
 * installation (the folder holding RuvelViewer.class, with the same class files the editor copies
 * into a workspace); a page naming any other class is refused, and a class file in the page's
 * folder is never loaded, so a downloaded page cannot run code of its own.
 *
 * With --snapshot the viewer captures the applet's area (with --page, the visible page) from the
 * screen no sooner than MS milliseconds (default 1000) after the applet has started, writes it as
 * PNG and exits: tests check pixels with it.
 */
public final class RuvelViewer extends Panel implements AppletStub, AppletContext, WindowListener
{
    private static final long serialVersionUID = 1L;
    private static final String TITLE = "Ruvel Viewer";
    private static final String USAGE =
        "usage: RuvelViewer [--maximized] [--snapshot FILE.png [--after MS] [--page]] PAGE";
    private static final Color DEFAULT_PAGE_COLOR = Color.WHITE;
    /** The smallest window, so that the page never opens squeezed around its applet. */
    private static final Dimension COMFORTABLE = new Dimension(640, 480);

    private final RuvelPage page;
    private final URL documentBase;
    private final URL codeBase;
    private final Frame frame = new Frame(TITLE);
    private final ScrollPane view = new ScrollPane(ScrollPane.SCROLLBARS_AS_NEEDED);
    private final Label status = new Label();
    private final Map<String, InputStream> streams = new HashMap<>();
    private Image backgroundImage;
    private Applet applet;
    private volatile boolean active;

    private RuvelViewer(RuvelPage page, URL documentBase) throws MalformedURLException
    {
        super(null);
        this.page = page;
        this.documentBase = documentBase;
        // As in a browser for an applet beside its page; the class itself comes from the
        // installation, never from here.
        this.codeBase = new URL(documentBase, ".");
    }

    public static void main(String[] args)
    {
        String snapshot = null;
        long after = 1000;
        boolean wholePage = false;
        boolean maximized = false;
        String pagePath = null;
        try {
            for (int i = 0; i < args.length; ++i) {
                if (args[i].equals("--snapshot") && i + 1 < args.length)
                    snapshot = args[++i];
                else if (args[i].equals("--after") && i + 1 < args.length)
                    after = Long.parseLong(args[++i]);
                else if (args[i].equals("--page"))
                    wholePage = true;
                else if (args[i].equals("--maximized"))
                    maximized = true;
                else if (pagePath == null && !args[i].startsWith("--"))
                    pagePath = args[i];
                else
                    throw new IllegalArgumentException("unexpected argument " + args[i]);
            }
        } catch (IllegalArgumentException e) {
            pagePath = null;
        }
        if (pagePath == null) {
            System.err.println(USAGE);
            System.exit(2);
        }
        boolean interactive = snapshot == null;
        try {
            RuvelViewer viewer = open(new File(pagePath).getAbsoluteFile(), maximized);
            if (!interactive)
                viewer.snapshot(new File(snapshot), after, wholePage);
        } catch (Exception e) {
            fail(e instanceof InvocationTargetException ? e.getCause() : e, interactive);
        }
    }

    private static void fail(Throwable error, boolean interactive)
    {
        String message = error.getMessage() == null ? error.toString() : error.getMessage();
        System.err.println(TITLE + ": " + message);
        if (interactive && !GraphicsEnvironment.isHeadless())
            JOptionPane.showMessageDialog(null, wrap(message, 70), TITLE,
                                          JOptionPane.ERROR_MESSAGE);
        System.exit(1);
    }

    /** The text in lines of about `width` characters, broken at blanks, for a message box. */
    static String wrap(String text, int width)
    {
        StringBuilder out = new StringBuilder();
        int lineStart = 0;
        for (String word : text.split(" ")) {
            if (out.length() > lineStart && out.length() - lineStart + 1 + word.length() > width) {
                out.append('\n');
                lineStart = out.length();
            } else if (out.length() > lineStart) {
                out.append(' ');
            }
            out.append(word);
        }
        return out.toString();
    }

    /** Reads the page, then builds the window and starts the applet on the event thread. */
    static RuvelViewer open(File pageFile, boolean maximized) throws Exception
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
        String own = page.ownApplet();
        if (own == null)
            throw new IOException("The page " + pageFile + " asks for the applet class \"" +
                                  page.code.trim() + "\". " + TITLE +
                                  " runs only Ruvel's own applets, RImageAnim.class and "
                                  + "RTextAnim.class, and so does not show this page.");
        Class<? extends Applet> type = loadOwnApplet(own);
        RuvelViewer viewer = new RuvelViewer(page, pageFile.toURI().toURL());
        EventQueue.invokeAndWait(() -> {
            try {
                viewer.showPage(pageFile.getName(), type, maximized);
            } catch (ReflectiveOperationException | LinkageError | ClassCastException e) {
                throw new IllegalStateException("Cannot start the applet " + own + ": " + e, e);
            }
        });
        return viewer;
    }

    /** The folder RuvelViewer.class was loaded from: the viewer's installation. */
    static File installationDirectory() throws IOException
    {
        URL own = RuvelViewer.class.getResource("RuvelViewer.class");
        try {
            if (own != null && own.getProtocol().equals("file"))
                return new File(own.toURI()).getParentFile();
        } catch (URISyntaxException | IllegalArgumentException e) {
            // reported below
        }
        throw new IOException(TITLE + " cannot find its own installation folder (it runs from " +
                              own + ").");
    }

    /**
     * One of Ruvel's applets from the installation alone: the loader sees that folder and the
     * Java platform, never the page's folder nor anything else on the class path.
     */
    private static Class<? extends Applet> loadOwnApplet(String name) throws Exception
    {
        File directory = installationDirectory();
        if (!new File(directory, name + ".class").isFile())
            throw new IOException("Ruvel's applet " + name + ".class is missing from " + TITLE +
                                  "'s folder " + directory + ".");
        ClassLoader platform = ClassLoader.getSystemClassLoader().getParent();
        @SuppressWarnings("resource") // the loader lives as long as the applet
        URLClassLoader loader = new URLClassLoader(new URL[] {directory.toURI().toURL()}, platform);
        try {
            return Class.forName(name, true, loader).asSubclass(Applet.class);
        } catch (ClassNotFoundException | LinkageError | ClassCastException e) {
            throw new IOException(
                "Cannot load Ruvel's applet " + new File(directory, name) + ".class: " + e, e);
        }
    }

    private void showPage(String pageName, Class<? extends Applet> type, boolean maximized)
        throws ReflectiveOperationException
    {
        applet = type.getDeclaredConstructor().newInstance();
        applet.setStub(this);
        applet.setSize(page.width, page.height);
        add(applet);
        setBackground(page.bgcolor == null ? DEFAULT_PAGE_COLOR : new Color(page.bgcolor));
        if (page.background != null)
            backgroundImage = getImage(resolve(page.background));

        view.add(this);
        frame.setTitle(pageName + " - " + TITLE);
        frame.add(view, BorderLayout.CENTER);
        frame.add(status, BorderLayout.SOUTH);
        frame.addWindowListener(this);
        frame.pack(); // makes the window's peer, so its insets are known below
        placeWindow(maximized);
        applet.init();
        frame.setVisible(true);
        active = true;
        showStatus("Applet " + type.getName() + " started"); // the applet's own status follows
        applet.start();
    }

    /**
     * A window of a comfortable size that shows the whole page when the screen allows, centred;
     * or the whole screen when asked to open maximized.
     */
    private void placeWindow(boolean maximized)
    {
        Rectangle screen =
            GraphicsEnvironment.getLocalGraphicsEnvironment().getMaximumWindowBounds();
        if (maximized) {
            frame.setBounds(screen);
            if (Toolkit.getDefaultToolkit().isFrameStateSupported(Frame.MAXIMIZED_BOTH))
                frame.setExtendedState(Frame.MAXIMIZED_BOTH);
            return;
        }
        Insets insets = frame.getInsets();
        Insets viewInsets = view.getInsets();
        int width =
            page.pageWidth() + insets.left + insets.right + viewInsets.left + viewInsets.right;
        int height = page.pageHeight() + insets.top + insets.bottom + viewInsets.top +
                     viewInsets.bottom + status.getPreferredSize().height;
        frame.setSize(Math.min(Math.max(width, COMFORTABLE.width), screen.width),
                      Math.min(Math.max(height, COMFORTABLE.height), screen.height));
        frame.setLocationRelativeTo(null);
    }

    private URL resolve(String reference)
    {
        try {
            return new URL(documentBase, reference.replace('\\', '/'));
        } catch (MalformedURLException e) {
            return null;
        }
    }

    /** The page is as large as the scroll view, and never smaller than the applet needs. */
    @Override public Dimension getPreferredSize()
    {
        return new Dimension(page.pageWidth(), page.pageHeight());
    }

    /** Places the applet on the page as a browser does; a right-aligned one follows the width. */
    @Override public void doLayout()
    {
        if (applet != null)
            applet.setLocation(page.appletX(getWidth()), page.appletY());
    }

    /** Tiles the page's background image, if any, from the page's top left corner. */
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

    /** Captures the applet's area, or the visible page, after a time; writes it and ends. */
    private void snapshot(File target, long afterMillis, boolean wholePage) throws Exception
    {
        Thread.sleep(afterMillis);
        Robot robot;
        try {
            robot = new Robot();
        } catch (AWTException e) {
            throw new IOException("Cannot capture the screen: " + e.getMessage(), e);
        }
        robot.waitForIdle();
        // On a busy machine the window may still be taking its size: wait until the page area
        // has kept one size across a short pause, so the capture shows the final layout.
        Dimension[] seen = new Dimension[1];
        for (int tries = 0; tries < 50; ++tries) {
            EventQueue.invokeAndWait(() -> seen[0] = view.getViewportSize());
            Dimension before = seen[0];
            Thread.sleep(50);
            EventQueue.invokeAndWait(() -> seen[0] = view.getViewportSize());
            if (before.equals(seen[0]) && before.width > 0 && before.height > 0)
                break;
        }
        Rectangle[] area = new Rectangle[1];
        EventQueue.invokeAndWait(() -> {
            if (wholePage) {
                // The scroll view's border lies partly under the page: start from the page.
                area[0] = new Rectangle(getLocationOnScreen(), view.getViewportSize());
            } else {
                area[0] = new Rectangle(applet.getLocationOnScreen(), applet.getSize());
            }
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

    // AppletStub

    @Override public boolean isActive() { return active; }

    @Override public URL getDocumentBase() { return documentBase; }

    @Override public URL getCodeBase() { return codeBase; }

    @Override public String getParameter(String name) { return page.parameter(name); }

    @Override public AppletContext getAppletContext() { return this; }

    @Override public void appletResize(int width, int height)
    {
        EventQueue.invokeLater(() -> {
            page.width = Math.max(1, width);
            page.height = Math.max(1, height);
            applet.setSize(page.width, page.height);
            view.doLayout();
            doLayout();
        });
    }

    // AppletContext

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

    /**
     * Opens a link in the desktop's browser (with xdg-open where Java has no desktop support),
     * its address encoded as a browser would, so blanks and non-ASCII letters work. The desktop
     * may take a while to answer: the applet goes on meanwhile.
     */
    @Override public void showDocument(URL url)
    {
        if (url == null)
            return;
        String address = RuvelPage.browserAddress(url.toString());
        Thread opener = new Thread(() -> browse(address), "Ruvel Viewer link");
        opener.setDaemon(true);
        opener.start();
    }

    private void browse(String address)
    {
        try {
            URI uri = new URI(address);
            if (Desktop.isDesktopSupported() &&
                Desktop.getDesktop().isSupported(Desktop.Action.BROWSE))
                Desktop.getDesktop().browse(uri);
            else
                new ProcessBuilder("xdg-open", uri.toString()).inheritIO().start();
            showStatus("Opening " + address);
        } catch (IOException | URISyntaxException | RuntimeException e) {
            showStatus("Cannot open " + address + ": " + e.getMessage());
        }
    }

    @Override public void showDocument(URL url, String target) { showDocument(url); }

    /** Shows a text in the status line below the page, as browsers do. */
    @Override public void showStatus(String text)
    {
        EventQueue.invokeLater(() -> status.setText(text == null ? "" : text));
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

    // Window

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
