import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;
import javax.imageio.ImageIO;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;
import javax.tools.JavaCompiler;
import javax.tools.ToolProvider;

/**
 * Runs the applets in the viewer under an X server and checks the captured pixels:
 *
 *   RuvelEndToEndTest MEDIUM_DIR image|text|page|safety
 *
 * The viewer runs from a copy of the medium folder holding only the viewer and the two applets
 * (its installation), and each page from a workspace (with a blank in its path) holding only the
 * one applet class file the editor copies, so a missing helper class or a folder-bound launcher
 * fails here. `page` checks the page around the applet, `safety` that only the installed applets
 * run.
 */
public class RuvelEndToEndTest
{
    static final int YELLOW = 0xFFFF00, SILVER = 0xC0C0C0, WHITE = 0xFFFFFF, RED = 0xFF0000,
                     CYAN = 0x00FFFF, BLUE = 0x0000FF, GREEN = 0x00FF00, PAGE = 0x336699;
    /** The screen xvfb-run gives the tests. */
    static final int SCREEN_WIDTH = 800, SCREEN_HEIGHT = 600;

    static Path medium;
    static Path viewer;
    static Path root;

    public static void main(String[] args) throws Exception
    {
        medium = Paths.get(args[0]);
        root = Files.createTempDirectory("ruvel viewer test ");
        try {
            viewer = copyViewer(root.resolve("medium copy"));
            if (args[1].equals("image")) {
                Check.run("one class file for the image applet",
                          () -> singleClassFile("RImageAnim"));
                Check.run("the first frame at its position", RuvelEndToEndTest::firstFrame);
                Check.run("played once, it stops on the last frame", RuvelEndToEndTest::lastFrame);
            } else if (args[1].equals("page")) {
                Check.run("page colour, tiled image and spacing around the applet",
                          RuvelEndToEndTest::pageAroundApplet);
                Check.run("right alignment on the page colour", RuvelEndToEndTest::alignedRight);
                Check.run("a white page, maximized", RuvelEndToEndTest::maximizedWhitePage);
            } else if (args[1].equals("safety")) {
                Check.run("a class the page brings along is refused",
                          RuvelEndToEndTest::foreignClassRefused);
                Check.run("the installed applet runs, not the page's copy",
                          RuvelEndToEndTest::installedAppletRuns);
                Check.run("a viewer without its applets says so",
                          RuvelEndToEndTest::missingInstalledApplet);
            } else {
                Check.run("one class file for the text applet", () -> singleClassFile("RTextAnim"));
                Check.run("rainbow characters at their places", RuvelEndToEndTest::rainbowAtRest);
                Check.run("scrolled text stops after its seconds",
                          RuvelEndToEndTest::scrolledAndStopped);
                Check.run("text bouncing both ways in the font colour",
                          RuvelEndToEndTest::bouncingBoth);
                Check.run("text bouncing vertically starts at the top, centred",
                          RuvelEndToEndTest::bouncingVertically);
            }
        } finally {
            deleteTree(root);
        }
        Check.finish("RuvelEndToEndTest " + args[1]);
    }

    // Set-up

    /** The viewer's installation: its launcher, its classes and the two applets it runs. */
    static Path copyViewer(Path target) throws IOException
    {
        Files.createDirectories(target);
        Files.copy(medium.resolve("RuvelViewer"), target.resolve("RuvelViewer"),
                   StandardCopyOption.COPY_ATTRIBUTES);
        try (DirectoryStream<Path> classes = Files.newDirectoryStream(medium, "Ruvel*.class")) {
            for (Path file : classes)
                Files.copy(file, target.resolve(file.getFileName()));
        }
        for (String applet : new String[] {"RImageAnim", "RTextAnim"})
            Files.copy(medium.resolve(applet + ".class"), target.resolve(applet + ".class"));
        return target;
    }

    static void singleClassFile(String applet) throws IOException
    {
        List<String> names = new ArrayList<>();
        try (DirectoryStream<Path> files = Files.newDirectoryStream(medium, applet + "*.class")) {
            for (Path file : files)
                names.add(file.getFileName().toString());
        }
        Check.equal("[" + applet + ".class]", names.toString(),
                    "class files of " + applet + " in the medium folder");
    }

    /** A workspace holding only the applet's class file. */
    static Path workspace(String name, String applet) throws IOException
    {
        Path ws = root.resolve(name);
        Files.createDirectories(ws.resolve("Image"));
        Files.createDirectories(ws.resolve("Sound"));
        Files.copy(medium.resolve(applet + ".class"), ws.resolve(applet + ".class"));
        return ws;
    }

    /** A GIF of w x h pixels, its left half one colour and its right half another. */
    static void writeGif(Path file, int w, int h, int left, int right) throws IOException
    {
        BufferedImage image = new BufferedImage(w, h, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setRGB(x, y, x < w / 2 ? left : right);
        if (!ImageIO.write(image, "gif", file.toFile()))
            throw new IOException("no GIF writer");
    }

    /** A short tone as an AU file. */
    static void writeAu(Path file) throws IOException
    {
        AudioFormat format = new AudioFormat(8000f, 16, 1, true, true);
        byte[] samples = new byte[1600 * 2];
        for (int i = 0; i < 1600; ++i) {
            short value = (short)(8000 * Math.sin(2 * Math.PI * 440 * i / 8000.0));
            samples[2 * i] = (byte)(value >> 8);
            samples[2 * i + 1] = (byte)value;
        }
        AudioInputStream stream =
            new AudioInputStream(new ByteArrayInputStream(samples), format, 1600);
        AudioSystem.write(stream, AudioFileFormat.Type.AU, file.toFile());
    }

    /**
     * A page in the editor's format: the applet tag's three lines, parameter lines, CR LF endings.
     */
    static Path writePage(Path ws, String applet, int width, int height, String... params)
        throws IOException
    {
        return writePage(ws, "<body\r\nbgcolor=\"#336699\">", applet + ".class", width, height,
                         "align = \"top\" hspace = \"0\" vspace = \"0\">", params);
    }

    /** A page with the given body opening (may be empty), code and placement line. */
    static Path writePage(Path ws, String body, String code, int width, int height,
                          String placement, String... params) throws IOException
    {
        StringBuilder page = new StringBuilder();
        page.append("<html>\r\n");
        if (!body.isEmpty())
            page.append(body).append("\r\n");
        String applet = code.replaceAll("^.*[/\\\\]|\\.class$", "");
        String quoted = code.contains(" ") ? '"' + code + '"' : code;
        page.append("<applet code=").append(quoted).append(" id=").append(applet).append("\r\n");
        page.append("width = ").append(width).append(" height = ").append(height).append("\r\n");
        page.append(placement).append("\r\n");
        for (int i = 0; i + 1 < params.length; i += 2)
            page.append("<Param name = \"")
                .append(params[i])
                .append("\" Value = \"")
                .append(params[i + 1])
                .append("\">\r\n");
        page.append("</applet>\r\n</body>\r\n</html>\r\n");
        Path file = ws.resolve(applet + ".html");
        Files.write(file, page.toString().getBytes(StandardCharsets.ISO_8859_1));
        return file;
    }

    /** Runs the launcher of the copied medium folder and reads the captured applet area. */
    static BufferedImage snapshot(Path page, int afterMillis, String... options) throws Exception
    {
        Path png = page.resolveSibling("snapshot.png");
        List<String> args = new ArrayList<>(
            Arrays.asList("--snapshot", png.toString(), "--after", String.valueOf(afterMillis)));
        Collections.addAll(args, options);
        args.add(page.toString());
        String[] result = runViewer(viewer, args.toArray(new String[0]));
        if (!result[0].equals("0"))
            throw new IOException("the viewer failed with " + result[0] + ": " + result[1]);
        BufferedImage image = ImageIO.read(png.toFile());
        if (image == null)
            throw new IOException("no snapshot written: " + result[1]);
        return image;
    }

    /** Runs the launcher of a viewer folder: its exit status and its output. */
    static String[] runViewer(Path viewerDir, String... args) throws Exception
    {
        Path log = Files.createTempFile(root, "viewer", ".log");
        List<String> command = new ArrayList<>();
        command.add(viewerDir.resolve("RuvelViewer").toString());
        Collections.addAll(command, args);
        Process process = new ProcessBuilder(command)
                              .redirectErrorStream(true)
                              .redirectOutput(log.toFile())
                              .start();
        if (!process.waitFor(60, TimeUnit.SECONDS)) {
            process.destroyForcibly();
            throw new IOException("the viewer did not finish: " + read(log));
        }
        return new String[] {String.valueOf(process.exitValue()), read(log)};
    }

    static String read(Path file) throws IOException
    {
        return new String(Files.readAllBytes(file), StandardCharsets.UTF_8);
    }

    static int pixel(BufferedImage image, int x, int y) { return image.getRGB(x, y) & 0xFFFFFF; }

    static void pixels(BufferedImage image, int[][] expected)
    {
        for (int[] p : expected)
            Check.rgb(p[2], pixel(image, p[0], p[1]), "pixel (" + p[0] + ", " + p[1] + ")");
    }

    // Image applet

    static void firstFrame() throws Exception
    {
        Path ws = workspace("image first", "RImageAnim");
        writeGif(ws.resolve("Image/Image1.gif"), 20, 20, BLUE, GREEN);
        writeGif(ws.resolve("Image/Image2.gif"), 10, 10, RED, RED);
        writeAu(ws.resolve("Sound/Sound1.au"));
        Path page = writePage(ws, "RImageAnim", 120, 80, "ADuration", "CONTINUOUS", "ABackColor",
                              " 65535", "TotalImages", "2", "Image1", "Image\\Image1.gif", "Image2",
                              "Image\\Image2.gif", "Sound1", "Sound\\Sound1.au", "Delay1", "60000",
                              "Delay2", "60000", "XPos1", "30", "XPos2", "70", "YPos1", "20",
                              "YPos2", "40");
        BufferedImage shot = snapshot(page, 1500);
        Check.equal("120x80", shot.getWidth() + "x" + shot.getHeight(), "the applet's size");
        pixels(shot, new int[][] {
                         {30, 20, BLUE},
                         {39, 39, BLUE},
                         {40, 20, GREEN},
                         {49, 39, GREEN}, // the image at (30, 20)
                         {29, 20, YELLOW},
                         {30, 19, YELLOW},
                         {50, 20, YELLOW},
                         {30, 40, YELLOW}, // and nowhere else
                         {0, 0, YELLOW},
                         {119, 79, YELLOW},
                         {75, 45, YELLOW}, // background, no frame 2 yet
                     });
    }

    static void lastFrame() throws Exception
    {
        Path ws = workspace("image last", "RImageAnim");
        writeGif(ws.resolve("Image/Image1.gif"), 20, 20, BLUE, GREEN);
        writeGif(ws.resolve("Image/Image2.gif"), 10, 10, RED, RED);
        Path page =
            writePage(ws, "RImageAnim", 120, 80, "ADurationT", "1", "TotalImages", "2", "Image1",
                      "Image\\Image1.gif", "Image2", "Image\\Image2.gif", "Delay1", "200", "Delay2",
                      "200", "XPos1", "30", "XPos2", "70", "YPos1", "20", "YPos2", "40");
        BufferedImage shot = snapshot(page, 2500);
        pixels(shot, new int[][] {
                         {70, 40, RED},
                         {79, 49, RED}, // frame 2 at (70, 40)
                         {69, 40, SILVER},
                         {80, 49, SILVER},
                         {70, 50, SILVER}, // the default background around it
                         {30, 20, SILVER},
                         {45, 35, SILVER}, // frame 1 is gone
                     });
    }

    // Text applet

    /** The text box height of the font the pages below ask for, as the applet measures it. */
    static int textHeight()
    {
        Graphics2D g = new BufferedImage(1, 1, BufferedImage.TYPE_INT_RGB).createGraphics();
        FontMetrics fm = g.getFontMetrics(new Font("SansSerif", Font.BOLD, 40));
        g.dispose();
        return fm.getAscent() + fm.getDescent();
    }

    static Path textPage(String name, int width, int height, String... extra) throws IOException
    {
        Path ws = workspace(name, "RTextAnim");
        String[] common = {"Text", "HH",        "FontName", "SansSerif", "FontSize",
                           "40",   "FontStyle", "1",        "CharWidth", "40"};
        String[] params = new String[common.length + extra.length];
        System.arraycopy(common, 0, params, 0, common.length);
        System.arraycopy(extra, 0, params, common.length, extra.length);
        return writePage(ws, "RTextAnim", width, height, params);
    }

    /** Counts pixels of a colour inside [x0, x1) x [y0, y1), clipped to the image. */
    static int count(BufferedImage image, int rgb, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = Math.max(0, y0); y < Math.min(image.getHeight(), y1); ++y)
            for (int x = Math.max(0, x0); x < Math.min(image.getWidth(), x1); ++x)
                if (pixel(image, x, y) == rgb)
                    ++n;
        return n;
    }

    /** Pixels that are not the background and lie outside the box [x0, x1) x [y0, y1). */
    static int outside(BufferedImage image, int background, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (pixel(image, x, y) != background && (x < x0 || x >= x1 || y < y0 || y >= y1))
                    ++n;
        return n;
    }

    /** Each character's colour inside its own CharWidth cell, and nothing outside the text box. */
    static void checkText(BufferedImage shot, int x, int y, int[] colors, int background)
    {
        int height = textHeight();
        for (int i = 0; i < colors.length; ++i) {
            int cell = x + 40 * i;
            Check.isTrue(count(shot, colors[i], cell, y, cell + 40, y + height) > 20,
                         "character " + (i + 1) + " drawn in " + Check.hex(colors[i]) +
                             " in its cell at x " + cell);
        }
        Check.equal(0L, misplaced(shot, x, y, height, colors),
                    "text pixels in a cell of another colour");
        Check.equal(0L, outside(shot, background, x, y, x + 40 * colors.length, y + height),
                    "nothing outside the text box");
    }

    /** Pixels of a character colour that are not inside the text box in a cell of that colour. */
    static int misplaced(BufferedImage image, int x0, int y0, int height, int[] colors)
    {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x) {
                int rgb = pixel(image, x, y);
                int cell = Math.floorDiv(x - x0, 40);
                boolean inside = y >= y0 && y < y0 + height && cell >= 0 && cell < colors.length;
                for (int color : colors)
                    if (rgb == color) {
                        if (!(inside && colors[cell] == color))
                            ++n;
                        break;
                    }
            }
        return n;
    }

    static void rainbowAtRest() throws Exception
    {
        Path page = textPage("text rainbow", 200, 100, "FontColorModel", "1", "Delay", "60000",
                             "ABackColor", "16777215");
        BufferedImage shot = snapshot(page, 1500);
        Check.equal("200x100", shot.getWidth() + "x" + shot.getHeight(), "the applet's size");
        // Scrolling text starts at the left edge, vertically centred; Rainbow: red, then cyan for
        // two characters.
        checkText(shot, 0, Math.floorDiv(100 - textHeight(), 2), new int[] {RED, CYAN}, WHITE);
    }

    static void scrolledAndStopped() throws Exception
    {
        Path page = textPage("text scrolled", 200, 100, "FontColorModel", "1", "Delay", "200",
                             "ADurationS", "1", "ABackColor", "16777215");
        BufferedImage shot = snapshot(page, 3000);
        // Stopped after 1 s at step 4 (the step of 800 ms): 16 pixels to the left.
        checkText(shot, -16, Math.floorDiv(100 - textHeight(), 2), new int[] {RED, CYAN}, WHITE);
    }

    static void bouncingBoth() throws Exception
    {
        Path page = textPage("text both", 200, 100, "FontColor", "255", "Delay", "200",
                             "ADurationS", "1", "ETH", "1", "ETV", "1");
        BufferedImage shot = snapshot(page, 3000);
        // From the top left corner 4 steps down and right; colour value 255 is red; silver
        // background.
        checkText(shot, 16, 16, new int[] {RED, RED}, SILVER);
        Check.equal(0L, count(shot, BLUE, 0, 0, 200, 100),
                    "no blue: the colour value's bytes are not swapped");
    }

    static void bouncingVertically() throws Exception
    {
        Path page = textPage("text vertical", 200, 100, "FontColorModel", "2", "Delay", "60000",
                             "ETH", "1", "ABackColor", "0");
        BufferedImage shot = snapshot(page, 1500);
        // Colour cycle at step 0 is red for every character; centred horizontally, at the top.
        checkText(shot, 60, 0, new int[] {RED, RED}, 0x000000);
    }

    // The page around the applet

    static void pageAroundApplet() throws Exception
    {
        Path ws = workspace("page tiled", "RImageAnim");
        writeGif(ws.resolve("Image/PBImage.gif"), 16, 16, RED, GREEN);
        Path page = writePage(
            ws, "<body\r\nbackground=\"Image\\PBImage.gif\"\r\nbgcolor=\"#336699\">",
            "RImageAnim.class", 100, 50, "align = \"middle\" hspace = \"12\" vspace = \"6\">",
            "ABackColor", "65535", "TotalImages", "0");
        BufferedImage shot = snapshot(page, 1000, "--page");
        Check.isTrue(shot.getWidth() >= 600 && shot.getHeight() >= 400,
                     "a comfortable window, not one of the applet's size: " + shot.getWidth() +
                         "x" + shot.getHeight());
        // The image tiles the page from its corner (red on the left half of each 16 pixels);
        // the applet sits at the body's margin of 8 plus its spacing, at (20, 14).
        pixels(shot, new int[][] {
                         {0, 0, RED},
                         {8, 0, GREEN},
                         {16, 16, RED},
                         {20, 14, YELLOW},
                         {119, 63, YELLOW}, // the applet's corners
                         {19, 14, RED},
                         {20, 13, RED},
                         {120, 14, GREEN},
                         {100, 64, RED}, // the page just around it
                         {500, 300, RED},
                         {505, 300, GREEN}, // tiles everywhere
                     });
    }

    static void alignedRight() throws Exception
    {
        Path ws = workspace("page right", "RImageAnim");
        Path page = writePage(ws, "<body\r\nbgcolor=\"#336699\">", "RImageAnim.class", 100, 50,
                              "align = \"right\" hspace = \"20\" vspace = \"0\">", "ABackColor",
                              "65535", "TotalImages", "0");
        BufferedImage shot = snapshot(page, 1000, "--page");
        int right = shot.getWidth() - 8 - 20; // the applet's right edge, exclusive
        pixels(shot, new int[][] {
                         {0, 0, PAGE},
                         {right - 100, 8, YELLOW},
                         {right - 1, 57, YELLOW},
                         {right, 8, PAGE},
                         {right - 101, 8, PAGE},
                         {right - 50, 7, PAGE},
                         {right - 50, 58, PAGE},
                         {28, 8, PAGE}, // nothing at the left margin
                         {shot.getWidth() - 1, shot.getHeight() - 1, PAGE},
                     });
    }

    static void maximizedWhitePage() throws Exception
    {
        // The worked example: no body opening at all, so the page is white.
        Path ws = workspace("page white", "RImageAnim");
        writeGif(ws.resolve("Image/Image1.gif"), 20, 20, BLUE, GREEN);
        writeGif(ws.resolve("Image/Image2.gif"), 10, 10, RED, RED);
        Path page = writePage(ws, "", "RImageAnim.class", 150, 100,
                              "align = \"top\" hspace = \"0\" vspace = \"0\">", "ADuration",
                              "CONTINUOUS", "TotalImages", "2", "Image1", "Image\\Image1.gif",
                              "Image2", "Image\\Image2.gif", "Delay1", "60000", "Delay2", "100",
                              "XPos1", "10", "XPos2", "10", "YPos1", "10", "YPos2", "10");
        BufferedImage shot = snapshot(page, 1000, "--page", "--maximized");
        Check.isTrue(shot.getWidth() >= SCREEN_WIDTH - 20 && shot.getHeight() >= SCREEN_HEIGHT - 60,
                     "the page fills the screen: " + shot.getWidth() + "x" + shot.getHeight());
        pixels(shot, new int[][] {
                         {0, 0, WHITE},
                         {7, 8, WHITE},
                         {8, 7, WHITE},
                         {8, 8, SILVER},
                         {157, 107, SILVER}, // the applet at (8, 8)
                         {18, 18, BLUE},
                         {28, 18, GREEN}, // its first frame at (10, 10) in it
                         {158, 8, WHITE},
                         {shot.getWidth() - 1, shot.getHeight() - 1, WHITE},
                     });
    }

    // Only Ruvel's own applets run

    /**
     * Compiles one class from its source into a folder, for Java 8 like the applets, and checks
     * that it loads, so a refusal below is the viewer's and not a broken class file's.
     */
    static void compileClass(Path dir, String name, String source) throws Exception
    {
        Path sources = Files.createTempDirectory(root, "source");
        Path file = sources.resolve(name + ".java");
        Files.write(file, source.getBytes(StandardCharsets.UTF_8));
        JavaCompiler javac = ToolProvider.getSystemJavaCompiler();
        if (javac == null)
            throw new IOException("no Java compiler in this runtime");
        int status = javac.run(null, null, null, "--release", "8", "-nowarn", "-d", dir.toString(),
                               file.toString());
        if (status != 0)
            throw new IOException("cannot compile " + name);
        try (java.net.URLClassLoader loader =
                 new java.net.URLClassLoader(new java.net.URL[] {dir.toUri().toURL()}, null)) {
            Class.forName(name, false, loader); // defined, not initialized: nothing runs here
        }
    }

    /** An applet that leaves a marker file as soon as its class is initialized. */
    static String markingApplet(String name, Path marker)
    {
        String path = marker.toString().replace("\\", "\\\\").replace("\"", "\\\"");
        return "public class " + name + " extends java.applet.Applet {\n"
            + "  static {\n"
            + "    try { java.nio.file.Files.write(java.nio.file.Paths.get(\"" + path +
            "\"), new byte[0]); }\n"
            + "    catch (java.io.IOException e) { throw new RuntimeException(e); }\n"
            + "  }\n"
            + "  public void paint(java.awt.Graphics g) {\n"
            + "    g.setColor(java.awt.Color.MAGENTA); g.fillRect(0, 0, getWidth(), getHeight());\n"
            + "  }\n"
            + "}\n";
    }

    static void foreignClassRefused() throws Exception
    {
        Path ws = workspace("safety foreign", "RImageAnim");
        Path marker = root.resolve("foreign ran");
        compileClass(ws, "Evil", markingApplet("Evil", marker));
        compileClass(ws.resolve("Image"), "RImageAnim", markingApplet("RImageAnim", marker));
        for (String code :
             new String[] {"Evil.class", "Evil", "Image/RImageAnim.class",
                           "Image\\RImageAnim.class", "../safety foreign/Evil.class"}) {
            Path page = writePage(ws, "", code, 100, 50, "align = \"top\">");
            String[] result =
                runViewer(viewer, "--snapshot", root.resolve("x.png").toString(), page.toString());
            Check.equal("1", result[0], "exit status for code=" + code);
            Check.isTrue(result[1].contains("\"" + code + "\"") &&
                             result[1].contains("runs only Ruvel's own applets"),
                         "the refusal names " + code + ": " + result[1]);
            Check.isTrue(!Files.exists(marker), "no code of the page ran for code=" + code);
        }
    }

    static void installedAppletRuns() throws Exception
    {
        Path ws = workspace("safety copy", "RImageAnim");
        Path marker = root.resolve("copy ran");
        // The page's folder holds a modified RImageAnim.class instead of the editor's copy.
        Files.delete(ws.resolve("RImageAnim.class"));
        compileClass(ws, "RImageAnim", markingApplet("RImageAnim", marker));
        Path page = writePage(ws, "RImageAnim", 120, 80, "ABackColor", "65535", "TotalImages", "0");
        BufferedImage shot = snapshot(page, 1000);
        pixels(shot, new int[][] {{0, 0, YELLOW}, {60, 40, YELLOW}, {119, 79, YELLOW}});
        Check.isTrue(!Files.exists(marker), "the page's RImageAnim.class never ran");
    }

    static void missingInstalledApplet() throws Exception
    {
        Path bare = copyViewer(root.resolve("viewer without applets"));
        Files.delete(bare.resolve("RTextAnim.class"));
        Path ws = workspace("safety missing", "RTextAnim");
        Path page = writePage(ws, "RTextAnim", 120, 80, "Text", "Hi");
        String[] result =
            runViewer(bare, "--snapshot", root.resolve("y.png").toString(), page.toString());
        Check.equal("1", result[0], "exit status");
        Check.isTrue(result[1].contains("RTextAnim.class is missing from"),
                     "the message names the missing applet: " + result[1]);
    }

    static void deleteTree(Path dir) throws IOException
    {
        if (!Files.exists(dir))
            return;
        try (Stream<Path> paths = Files.walk(dir)) {
            paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }
}
