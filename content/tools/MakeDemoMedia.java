// Makes the demonstration media that the installer puts into Demo/Image and Demo/Sound:
// Image1.gif .. Image10.gif, the ten frames of one bouncing beach ball, and Sound1.au ..
// Sound10.au, ten short sounds in the Sun AU format (8-bit mu-law, 8000 Hz, mono).
//
// Usage: java MakeDemoMedia.java <output directory>
//
// Everything is computed, so the files come out byte for byte the same on every run.

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.geom.Arc2D;
import java.awt.geom.Area;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Path2D;
import java.awt.image.BufferedImage;
import java.awt.image.IndexColorModel;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.util.LinkedHashMap;
import java.util.Map;
import javax.imageio.ImageIO;

public final class MakeDemoMedia {

    static final int FRAMES = 10;
    static final int SIZE = 80;
    static final int SAMPLE_RATE = 8000;

    public static void main(String[] args) throws IOException {
        if (args.length != 1) {
            System.err.println("usage: MakeDemoMedia <output directory>");
            System.exit(2);
        }
        File out = new File(args[0]);
        if (!out.isDirectory() && !out.mkdirs()) {
            throw new IOException("cannot create " + out);
        }
        for (int i = 0; i < FRAMES; i++) {
            BufferedImage frame = toIndexed(drawFrame(i));
            File file = new File(out, "Image" + (i + 1) + ".gif");
            if (!ImageIO.write(frame, "gif", file)) {
                throw new IOException("no GIF writer for " + file);
            }
        }
        for (int i = 0; i < FRAMES; i++) {
            Files.write(new File(out, "Sound" + (i + 1) + ".au").toPath(), auFile(sound(i)));
        }
    }

    // Images

    static final Color SKY_TOP = new Color(0x5B, 0x9B, 0xE6);
    static final Color SKY_LOW = new Color(0xD8, 0xEC, 0xFF);
    static final Color GRASS = new Color(0x4C, 0xA6, 0x3A);
    static final Color GRASS_EDGE = new Color(0x2F, 0x7A, 0x25);
    static final Color GRASS_SHADOW = new Color(0x33, 0x7A, 0x28);
    static final Color OUTLINE = new Color(0x33, 0x33, 0x33);
    static final int SKY_BANDS = 11;
    static final Color[] WEDGES = {
        new Color(0xE5, 0x39, 0x35), Color.WHITE, new Color(0xFD, 0xD8, 0x35),
        Color.WHITE, new Color(0x1E, 0x88, 0xE5), Color.WHITE,
    };
    static final Color[] SHADED = {
        new Color(0xB0, 0x22, 0x22), new Color(0xC8, 0xCC, 0xD6), new Color(0xD0, 0xA8, 0x10),
        new Color(0xC8, 0xCC, 0xD6), new Color(0x15, 0x60, 0xA8), new Color(0xC8, 0xCC, 0xD6),
    };
    static final int GROUND = 66; // the top of the grass
    static final double RADIUS = 13;

    // Frame i of the loop: the ball falls from the top, squashes on the grass in frame 0 and
    // rises again, turning a little further each frame.
    static BufferedImage drawFrame(int i) {
        BufferedImage img = new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_INT_RGB);
        Graphics2D g = img.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);

        // The sky in even bands of solid colour: a clean gradient without dithering noise.
        for (int k = 0; k < SKY_BANDS; k++) {
            int top = k * GROUND / SKY_BANDS;
            g.setColor(skyBand(k));
            g.fillRect(0, top, SIZE, (k + 1) * GROUND / SKY_BANDS - top);
        }
        g.setColor(GRASS);
        g.fillRect(0, GROUND, SIZE, SIZE - GROUND);
        g.setColor(GRASS_EDGE);
        g.fillRect(0, GROUND, SIZE, 2);

        double t = (double) i / FRAMES;              // 0 .. 0.9 around the loop
        double height = 4 * t * (1 - t);             // 0 on the ground, 1 at the top
        double lift = height * (GROUND - 2 * RADIUS - 4);
        double squash = i == 0 ? 0.78 : (i == 1 || i == FRAMES - 1) ? 0.94 : 1.0;
        double ry = RADIUS * squash;
        double rx = RADIUS / Math.sqrt(squash);      // keeps the area while squashed
        double cx = SIZE / 2.0;
        double cy = GROUND - ry - lift;

        // Clouds 40 pixels apart drift 4 pixels left per frame: after ten frames the sky is
        // back where it started, so the loop has no jump.
        for (int k = -1; k <= 2; k++) {
            drawCloud(g, 50 - 4 * i + 40 * k, 14);
        }

        // The shadow shrinks as the ball rises.
        double shadow = 1.0 - 0.55 * height;
        g.setColor(GRASS_SHADOW);
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_OFF);
        g.fill(new Ellipse2D.Double(cx - rx * shadow, GROUND + 2, 2 * rx * shadow, 5));

        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        Ellipse2D ball = new Ellipse2D.Double(cx - rx, cy - ry, 2 * rx, 2 * ry);
        g.setClip(ball);
        double turn = 36.0 * i;
        for (int w = 0; w < WEDGES.length; w++) {
            g.setColor(WEDGES[w]);
            g.fill(new Arc2D.Double(cx - rx * 1.5, cy - ry * 1.5, 3 * rx, 3 * ry,
                    turn + w * 60.0, 60.0, Arc2D.PIE));
        }
        // A crescent in darker tones on the lower right gives the ball its volume.
        Area shade = new Area(ball);
        shade.subtract(new Area(new Ellipse2D.Double(cx - rx * 1.25, cy - ry * 1.3, 2 * rx, 2 * ry)));
        g.setClip(shade);
        for (int w = 0; w < WEDGES.length; w++) {
            g.setColor(SHADED[w]);
            g.fill(new Arc2D.Double(cx - rx * 1.5, cy - ry * 1.5, 3 * rx, 3 * ry,
                    turn + w * 60.0, 60.0, Arc2D.PIE));
        }
        g.setClip(null);
        g.setColor(OUTLINE);
        g.setStroke(new BasicStroke(1.2f));
        g.draw(ball);
        g.dispose();
        return img;
    }

    static void drawCloud(Graphics2D g, double x, double y) {
        Path2D cloud = new Path2D.Double();
        cloud.append(new Ellipse2D.Double(x, y, 14, 7), false);
        cloud.append(new Ellipse2D.Double(x + 4, y - 4, 9, 8), false);
        cloud.append(new Ellipse2D.Double(x + 9, y - 2, 9, 8), false);
        g.setColor(Color.WHITE);
        g.fill(cloud);
    }

    // GIF holds at most 256 colours. All frames share one palette of our own, so colours match
    // from frame to frame: the scene's solid colours exactly, then a 5x6x5 colour cube for the
    // shading and the smoothed edges, which are spread over the cube by ordered dithering.
    static BufferedImage toIndexed(BufferedImage rgb) {
        Map<Integer, Integer> exact = new LinkedHashMap<>();
        for (Color c : solidColours()) {
            exact.putIfAbsent(c.getRGB() & 0xFFFFFF, exact.size());
        }
        final int cubeStart = exact.size();
        byte[] r = new byte[256], gr = new byte[256], b = new byte[256];
        for (Map.Entry<Integer, Integer> e : exact.entrySet()) {
            r[e.getValue()] = (byte) (e.getKey() >> 16);
            gr[e.getValue()] = (byte) (e.getKey() >> 8);
            b[e.getValue()] = (byte) (int) e.getKey();
        }
        for (int ri = 0; ri < 5; ri++)
            for (int gi = 0; gi < 6; gi++)
                for (int bi = 0; bi < 5; bi++) {
                    int n = cubeStart + (ri * 6 + gi) * 5 + bi;
                    r[n] = (byte) (ri * 255 / 4);
                    gr[n] = (byte) (gi * 255 / 5);
                    b[n] = (byte) (bi * 255 / 4);
                }
        IndexColorModel palette = new IndexColorModel(8, 256, r, gr, b);
        BufferedImage indexed =
                new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_BYTE_INDEXED, palette);
        int[][] bayer = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        for (int y = 0; y < SIZE; y++) {
            for (int x = 0; x < SIZE; x++) {
                int p = rgb.getRGB(x, y) & 0xFFFFFF;
                Integer index = exact.get(p);
                if (index == null) {
                    double d = (bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
                    int ri = level((p >> 16) & 255, 4, d);
                    int gi = level((p >> 8) & 255, 5, d);
                    int bi = level(p & 255, 4, d);
                    index = cubeStart + (ri * 6 + gi) * 5 + bi;
                }
                indexed.getRaster().setSample(x, y, 0, index);
            }
        }
        return indexed;
    }

    static Color[] solidColours() {
        Color[] fixed = {GRASS, GRASS_EDGE, GRASS_SHADOW, OUTLINE, Color.WHITE, WEDGES[0], WEDGES[2],
                         WEDGES[4], SHADED[0], SHADED[1], SHADED[2], SHADED[4]};
        Color[] all = new Color[SKY_BANDS + fixed.length];
        for (int k = 0; k < SKY_BANDS; k++) {
            all[k] = skyBand(k);
        }
        System.arraycopy(fixed, 0, all, SKY_BANDS, fixed.length);
        return all;
    }

    static Color skyBand(int k) {
        double f = (double) k / (SKY_BANDS - 1);
        return new Color((int) Math.round(SKY_TOP.getRed() + f * (SKY_LOW.getRed() - SKY_TOP.getRed())),
                (int) Math.round(SKY_TOP.getGreen() + f * (SKY_LOW.getGreen() - SKY_TOP.getGreen())),
                (int) Math.round(SKY_TOP.getBlue() + f * (SKY_LOW.getBlue() - SKY_TOP.getBlue())));
    }

    static int level(int value, int steps, double dither) {
        int l = (int) Math.floor(value * steps / 255.0 + 0.5 + dither);
        return Math.max(0, Math.min(steps, l));
    }

    // Sounds

    // One short sound per frame of the bouncing ball, each of its own kind and none longer
    // than its frame shows in the demonstration page: a thud as the ball lands, rising tones
    // on the way up, a bell at the top, falling tones on the way down.
    static double[] sound(int i) {
        switch (i) {
        case 0: return bounce(0.28, 220);
        case 1: return chirp(0.22, 400, 800);
        case 2: return pluck(0.25, 523.25);
        case 3: return chirp(0.22, 600, 1400);
        case 4: return notes(0.08, 659.25, 783.99, 1046.50);
        case 5: return bell(0.38, 1046.50);
        case 6: return pluck(0.25, 392.00);
        case 7: return chirp(0.22, 1200, 500);
        case 8: return notes(0.12, 880, 660);
        default: return chirp(0.25, 700, 250);
        }
    }

    static double[] chirp(double seconds, double from, double to) {
        int n = (int) (seconds * SAMPLE_RATE);
        double[] s = new double[n];
        double phase = 0;
        for (int k = 0; k < n; k++) {
            double f = from + (to - from) * k / n;
            phase += 2 * Math.PI * f / SAMPLE_RATE;
            s[k] = 0.6 * Math.sin(phase) * envelope(k, n);
        }
        return s;
    }

    static double[] pluck(double seconds, double f) {
        int n = (int) (seconds * SAMPLE_RATE);
        double[] s = new double[n];
        for (int k = 0; k < n; k++) {
            double t = (double) k / SAMPLE_RATE;
            double tone = Math.sin(2 * Math.PI * f * t) + 0.4 * Math.sin(4 * Math.PI * f * t)
                    + 0.15 * Math.sin(6 * Math.PI * f * t);
            s[k] = 0.5 * tone * Math.exp(-9 * t) * envelope(k, n);
        }
        return s;
    }

    static double[] bell(double seconds, double f) {
        int n = (int) (seconds * SAMPLE_RATE);
        double[] s = new double[n];
        for (int k = 0; k < n; k++) {
            double t = (double) k / SAMPLE_RATE;
            double tone = Math.sin(2 * Math.PI * f * t) + 0.5 * Math.sin(2 * Math.PI * f * 2.76 * t)
                    + 0.25 * Math.sin(2 * Math.PI * f * 5.40 * t);
            s[k] = 0.45 * tone * Math.exp(-6 * t) * envelope(k, n);
        }
        return s;
    }

    // A low tone whose pitch drops quickly, like a ball landing.
    static double[] bounce(double seconds, double f) {
        int n = (int) (seconds * SAMPLE_RATE);
        double[] s = new double[n];
        double phase = 0;
        for (int k = 0; k < n; k++) {
            double t = (double) k / SAMPLE_RATE;
            phase += 2 * Math.PI * f * (1 + 1.5 * Math.exp(-25 * t)) / SAMPLE_RATE;
            s[k] = 0.8 * Math.sin(phase) * Math.exp(-7 * t) * envelope(k, n);
        }
        return s;
    }

    static double[] notes(double each, double... freqs) {
        int per = (int) (each * SAMPLE_RATE);
        double[] s = new double[per * freqs.length];
        for (int j = 0; j < freqs.length; j++) {
            for (int k = 0; k < per; k++) {
                double t = (double) k / SAMPLE_RATE;
                double square = Math.signum(Math.sin(2 * Math.PI * freqs[j] * t));
                double sine = Math.sin(2 * Math.PI * freqs[j] * t);
                s[j * per + k] = (0.3 * sine + 0.12 * square) * envelope(k, per);
            }
        }
        return s;
    }

    // A short fade in and out keeps the ends free of clicks.
    static double envelope(int k, int n) {
        int ramp = SAMPLE_RATE / 200; // 5 ms
        if (k < ramp) return (double) k / ramp;
        if (k > n - ramp) return Math.max(0, (double) (n - k) / ramp);
        return 1;
    }

    // The Sun/NeXT audio file: the standard 28-byte big-endian header, whose last four bytes
    // are the annotation field (an empty, NUL-filled text here), then the samples.
    static final int AU_HEADER_SIZE = 28;

    static byte[] auFile(double[] samples) {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        writeInt(out, 0x2e736e64);      // ".snd"
        writeInt(out, AU_HEADER_SIZE);  // offset of the data
        writeInt(out, samples.length);  // data size in bytes (one byte per sample)
        writeInt(out, 1);               // encoding: 8-bit G.711 mu-law
        writeInt(out, SAMPLE_RATE);
        writeInt(out, 1);               // channels
        writeInt(out, 0);               // annotation
        for (double v : samples) {
            out.write(muLaw((int) Math.round(Math.max(-1, Math.min(1, v)) * 32767)));
        }
        return out.toByteArray();
    }

    static void writeInt(ByteArrayOutputStream out, int v) {
        out.write(v >>> 24);
        out.write(v >>> 16);
        out.write(v >>> 8);
        out.write(v);
    }

    // G.711 mu-law encoding of one 16-bit linear sample.
    static int muLaw(int pcm) {
        final int bias = 0x84, clip = 32635;
        int sign = (pcm >> 8) & 0x80;
        if (sign != 0) pcm = -pcm;
        if (pcm > clip) pcm = clip;
        pcm += bias;
        int exponent = 7;
        for (int mask = 0x4000; (pcm & mask) == 0 && exponent > 0; mask >>= 1) exponent--;
        int mantissa = (pcm >> (exponent + 3)) & 0x0F;
        return ~(sign | (exponent << 4) | mantissa) & 0xFF;
    }
}
