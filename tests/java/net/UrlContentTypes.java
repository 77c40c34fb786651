import java.io.BufferedInputStream;
import java.io.ByteArrayInputStream;
import java.io.InputStream;
import java.net.FileNameMap;
import java.net.URLConnection;

// The MIME types URLConnection guesses from file names and from a stream's first bytes, and a
// file-name map of the program's own.
public class UrlContentTypes {
    public static void main(String[] args) throws Exception {
        String[] names = {"a.txt", "A.TXT", "dir/x.html", "x.htm", "x.xml", "x.jar", "x.zip", "x.gif", "x.jpg", "x.jpeg",
            "x.png", "x.pdf", "x.css", "x.java", "x.c", "x.h", "x.ps", "x.rtf", "x.au", "x.wav", "x.mpg",
            "x.tar", "x.bin", "x.bmp", "x.tif", "noextension", "trailing.", "x.unknown", "x.txt#ref", "d.txt/x"};
        for (int i = 0; i < names.length; i++) {
            System.out.println(names[i] + " " + URLConnection.guessContentTypeFromName(names[i]));
        }
        String[] heads = {"GIF89a....", "\u0089PNG\r\n\u001a\n....", "\u00ff\u00d8\u00ff\u00e0..", "\u00ca\u00fe\u00ba\u00be....",
            "<?xml version=\"1.0\"?>", "<html><body>", "<!DOCTYPE HTML>", "plain text", "", "GIF"};
        for (int i = 0; i < heads.length; i++) {
            InputStream in = new BufferedInputStream(new ByteArrayInputStream(heads[i].getBytes("ISO-8859-1")));
            String type = URLConnection.guessContentTypeFromStream(in);
            System.out.println("stream " + i + " " + type + " first byte again " + (in.read() == (heads[i].length() == 0 ? -1 : heads[i].charAt(0))));
        }
        System.out.println("no mark " + URLConnection.guessContentTypeFromStream(new ByteArrayInputStream(new byte[0]) {
            public boolean markSupported() {
                return false;
            }
        }));
        FileNameMap previous = URLConnection.getFileNameMap();
        URLConnection.setFileNameMap(new FileNameMap() {
            public String getContentTypeFor(String name) {
                return "own/" + name;
            }
        });
        System.out.println(URLConnection.guessContentTypeFromName("a.txt"));
        URLConnection.setFileNameMap(previous);
        System.out.println(URLConnection.guessContentTypeFromName("a.txt") + " " + previous.getContentTypeFor("b.html"));
    }
}
