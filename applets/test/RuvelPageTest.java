import java.net.URI;
import java.net.URISyntaxException;
import java.nio.charset.StandardCharsets;

/** The viewer's reading of our pages, where it places the applet, and the links it opens. */
public class RuvelPageTest
{
    static final String CRLF = "\r\n";

    /**
     * The page the editor writes for two frames a.gif and b.jpg, delays 100 and 300, at (10, 10).
     */
    static final String EXAMPLE =
        String.join(
            CRLF, "<html>", "<applet code=RImageAnim.class id=RImageAnim",
            "width = 150 height = 100", "align = \"top\" hspace = \"0\" vspace = \"0\">",
            "<Param name = \"ADuration\" Value = \"CONTINUOUS\">",
            "<Param name = \"TotalImages\" Value = \"2\">",
            "<Param name = \"Image1\" Value = \"Image\\Image1.gif\">",
            "<Param name = \"Image2\" Value = \"Image\\Image2.jpg\">",
            "<Param name = \"Delay1\" Value = \"100\">",
            "<Param name = \"Delay2\" Value = \"300\">", "<Param name = \"XPos1\" Value = \"10\">",
            "<Param name = \"XPos2\" Value = \"10\">", "<Param name = \"YPos1\" Value = \"10\">",
            "<Param name = \"YPos2\" Value = \"10\">", "</applet>", "</body>", "</html>") +
        CRLF;

    public static void main(String[] args)
    {
        Check.run("the worked example", RuvelPageTest::example);
        Check.run("applet tag defaults", RuvelPageTest::tagDefaults);
        Check.run("body colours", RuvelPageTest::body);
        Check.run("escaped values", RuvelPageTest::escapes);
        Check.run("parameters belong to the applet", RuvelPageTest::scope);
        Check.run("page encodings", RuvelPageTest::encodings);
        Check.run("only Ruvel's own applets", RuvelPageTest::ownApplets);
        Check.run("the applet's place on the page", RuvelPageTest::layout);
        Check.run("links as a browser sends them", RuvelPageTest::links);
        Check.finish("RuvelPageTest");
    }

    static void example()
    {
        RuvelPage page = RuvelPage.parse(EXAMPLE);
        Check.equal("RImageAnim", page.className(), "class");
        Check.equal("RImageAnim", page.id, "id");
        Check.equal("150 100 0 0",
                    page.width + " " + page.height + " " + page.hspace + " " + page.vspace,
                    "size and spacing");
        Check.equal("top", page.align, "alignment");
        Check.equal(
            "{aduration=CONTINUOUS, totalimages=2, image1=Image\\Image1.gif, image2=Image\\Image2.jpg, delay1=100, "
                + "delay2=300, xpos1=10, xpos2=10, ypos1=10, ypos2=10}",
            page.parameters.toString(), "every parameter in order, backslashes kept");
        Check.equal("300", page.parameter("Delay2"), "names without regard to case");
        Check.equal(null, page.parameter("Sound1"), "a missing parameter");
        Check.equal(null, page.bgcolor, "no body colour");
        Check.equal(null, page.background, "no background image");
    }

    static void tagDefaults()
    {
        String[][] cases = {
            // applet tag, expected "class width height hspace vspace"
            {"<applet code=RTextAnim.class id=RTextAnim\r\nwidth = 150 height = 100 \r\nalign = \"\" hspace = \"0\" vspace = \"0\">",
             "RTextAnim 150 100 0 0"},
            {"<applet code=RTextAnim.class id=RTextAnim>", "RTextAnim 150 100 0 0"},
            {"<applet code=RImageAnim.class width = 320 height = 240 hspace = \"8\" vspace = \"4\">",
             "RImageAnim 320 240 8 4"},
            {"<applet code=\"RImageAnim.class\" width = abc height = 0 hspace = \"x\">",
             "RImageAnim 150 100 0 0"},
            {"<APPLET CODE=RImageAnim.class WIDTH=99 HEIGHT=77>", "RImageAnim 99 77 0 0"},
        };
        for (String[] row : cases) {
            RuvelPage page =
                RuvelPage.parse("<html>\r\n" + row[0] + "\r\n</applet>\r\n</body>\r\n</html>\r\n");
            Check.equal(row[1],
                        page.className() + " " + page.width + " " + page.height + " " +
                            page.hspace + " " + page.vspace,
                        row[0]);
        }
        Check.equal(null, RuvelPage.parse("<html><body></body></html>").code,
                    "a page without an applet");
    }

    static void body()
    {
        String[][] cases = {
            // body opening as the editor writes it, expected "background colour"
            {"<body\r\nbgcolor=\"#FF8000\">", "null FF8000"},
            {"<body\r\nbackground=\"Image\\PBImage.gif\"\r\nbgcolor=\"#\">",
             "Image\\PBImage.gif null"},
            {"<body\r\nbackground=\"Image\\PBImage.jpg\"\r\nbgcolor=\"#00c0ff\">",
             "Image\\PBImage.jpg 00C0FF"},
            {"<body bgcolor=\"red\">", "null null"},
        };
        for (String[] row : cases) {
            RuvelPage page = RuvelPage.parse("<html>\r\n" + row[0] + "\r\n" +
                                             EXAMPLE.substring(EXAMPLE.indexOf("<applet")));
            String color = page.bgcolor == null ? "null" : Check.hex(page.bgcolor);
            Check.equal(row[1], page.background + " " + color, row[0]);
            Check.equal("2", page.parameter("TotalImages"), "the applet after " + row[0]);
        }
    }

    static void escapes()
    {
        String[][] cases = {
            {"Tom &amp; &quot;Jerry&quot; &lt;3&gt;", "Tom & \"Jerry\" <3>"},
            {"&amp;lt;", "&lt;"},
            {"&#65;&#x42;&#X43;", "ABC"},
            {"it&apos;s", "it's"},
            {"a & b &unknown; &#;", "a & b &unknown; &#;"},
            {"C:\\Images\\", "C:\\Images\\"},
            {"", ""},
        };
        for (String[] row : cases) {
            Check.equal(row[1], RuvelPage.decode(row[0]), "decode " + row[0]);
            RuvelPage page = RuvelPage.parse(
                "<applet code=RTextAnim.class>\r\n<Param name = \"Text\" Value = \"" + row[0] +
                "\">\r\n</applet>");
            Check.equal(row[1], page.parameter("Text"), "parameter value " + row[0]);
        }
        RuvelPage page = RuvelPage.parse(
            "<applet code=RTextAnim.class>\r\n<Param name = \"Link\" Value = \"a>b.html\">\r\n"
            + "<Param name = \"Text\" Value = \"after\">\r\n</applet>");
        Check.equal("a>b.html after", page.parameter("Link") + " " + page.parameter("Text"),
                    "'>' inside a quoted value");
    }

    static void scope()
    {
        RuvelPage page = RuvelPage.parse(
            String.join(CRLF, "<Param name = \"Text\" Value = \"before\">",
                        "<applet code=RTextAnim.class id=RTextAnim", "width = 150 height = 100",
                        "align = \"top\" hspace = \"0\" vspace = \"0\">",
                        "<Param name = \"Text\" Value = \"first\">",
                        "<Param name = \"TEXT\" Value = \"second\">", "<Param name = \"Delay\">",
                        "</applet>", "<Param name = \"Music\" Value = \"after\">"));
        Check.equal("first", page.parameter("Text"),
                    "the first of two equal names, inside the applet");
        Check.equal(null, page.parameter("Delay"), "a parameter without a value");
        Check.equal(null, page.parameter("Music"), "after the applet");
    }

    static void ownApplets()
    {
        String[][] cases = {
            // code attribute as written, the applet run (empty: refused)
            {"RImageAnim.class", "RImageAnim"},
            {"RTextAnim.class", "RTextAnim"},
            {"RImageAnim", "RImageAnim"},
            {"\" RTextAnim.class \"", "RTextAnim"},
            {"Evil.class", ""},
            {"RImageAnim.class.class", ""},
            {"rimageanim.class", ""},
            {"RImageAnim.CLASS", ""},
            {"Image/RImageAnim.class", ""},
            {"Image\\RImageAnim.class", ""},
            {"../RTextAnim.class", ""},
            {"/tmp/RTextAnim.class", ""},
            {"ruvel.RImageAnim", ""},
            {"\"\"", ""},
        };
        for (String[] row : cases) {
            RuvelPage page = RuvelPage.parse("<applet code=" + row[0] + ">\r\n</applet>");
            String own = page.ownApplet();
            Check.equal(row[1], own == null ? "" : own, "code=" + row[0]);
        }
    }

    static void layout()
    {
        String[][] cases = {
            // applet tag's placement, viewport width, expected "x y pageWidth pageHeight"
            {"width = 150 height = 100 align = \"top\" hspace = \"0\" vspace = \"0\"", "640",
             "8 8 166 116"},
            {"width = 240 height = 100 align = \"middle\" hspace = \"10\" vspace = \"10\"", "640",
             "18 18 276 136"},
            {"width = 100 height = 50 align = \"left\" hspace = \"12\" vspace = \"6\"", "640",
             "20 14 140 78"},
            {"width = 100 height = 50 align = \"right\" hspace = \"20\" vspace = \"0\"", "640",
             "512 8 156 66"},
            {"width = 100 height = 50 align = \" RIGHT \"", "640", "532 8 116 66"},
            // A right-aligned applet wider than the window keeps its left margin.
            {"width = 700 height = 50 align = \"right\" hspace = \"5\"", "640", "13 8 726 66"},
            {"width = 100 height = 50 align = \"absbottom\" hspace = \"3\"", "640", "11 8 122 66"},
            {"width = 100 height = 50 align = \"\"", "640", "8 8 116 66"},
            {"width = 100 height = 50", "300", "8 8 116 66"},
        };
        for (String[] row : cases) {
            RuvelPage page =
                RuvelPage.parse("<applet code=RImageAnim.class " + row[0] + ">\r\n</applet>");
            int viewport = Integer.parseInt(row[1]);
            Check.equal(row[2],
                        page.appletX(viewport) + " " + page.appletY() + " " + page.pageWidth() +
                            " " + page.pageHeight(),
                        row[0] + " in " + viewport);
        }
    }

    static void links() throws URISyntaxException
    {
        String[][] cases = {
            // address from the applet, address opened
            {"file:/tmp/my pages/other page.html", "file:///tmp/my%20pages/other%20page.html"},
            {"file:/tmp/ruvel%20test/a b.html", "file:///tmp/ruvel%20test/a%20b.html"},
            {"file:///tmp/a.html", "file:///tmp/a.html"},
            {"http://example.com/caf\u00e9 menu.html?q=a b#top",
             "http://example.com/caf%C3%A9%20menu.html?q=a%20b#top"},
            {"https://example.com/\uD83D\uDE00.html", "https://example.com/%F0%9F%98%80.html"},
            {"http://example.com/a\"<>^`{|}.html",
             "http://example.com/a%22%3C%3E%5E%60%7B%7C%7D.html"},
            {"http://example.com/100%.html?x=%zz", "http://example.com/100%25.html?x=%25zz"},
            {"http://example.com/a#b#c", "http://example.com/a#b%23c"},
            {"http://example.com/list[1].html", "http://example.com/list%5B1%5D.html"},
            {"http://[::1]:8080/x y", "http://[::1]:8080/x%20y"},
            {"http://b\u00fccher.example:81/", "http://xn--bcher-kva.example:81/"},
            {"http://example.com\\dir\\page.html?a\\b", "http://example.com/dir/page.html?a%5Cb"},
            {"mailto:Jane Doe <jane@example.com>?subject=Hi there",
             "mailto:Jane%20Doe%20%3Cjane@example.com%3E?subject=Hi%20there"},
            {" http://example.com/a\tb\r\nc ", "http://example.com/abc"},
            {"https://example.com/wiki/Java_applet", "https://example.com/wiki/Java_applet"},
        };
        for (String[] row : cases) {
            String address = RuvelPage.browserAddress(row[0]);
            Check.equal(row[1], address, "address of " + row[0]);
            Check.equal(address, new URI(address).toString(), "a URI as it is: " + address);
        }
    }

    static void encodings()
    {
        Check.equal("caf\u00e9", RuvelPage.decodeText("caf\u00e9".getBytes(StandardCharsets.UTF_8)),
                    "UTF-8");
        Check.equal("caf\u00e9 \u20ac",
                    RuvelPage.decodeText(new byte[] {'c', 'a', 'f', (byte)0xE9, ' ', (byte)0x80}),
                    "an 8-bit Windows page");
    }
}
