// cwd: scratch
// URIs parsed (hierarchical, opaque, relative, IPv6, escapes, registry authorities) with every
// part raw and decoded, the syntax errors, normalizing, resolving against the RFC 2396 examples,
// relativizing, the quoting constructors, comparison, and File's URIs.
import java.io.*;
import java.net.*;

public class UriForms {
    static void parts() throws Exception {
        String[] ins = {"http://user@Example.COM:8080/a/b/../c/./d?q=1#frag", "mailto:a@b.com", "urn:isbn:0451450523", "a b", ":x", "a:", "http://", "http://h:x/", "file:/tmp/a%20b", "%zz", "http://[::1]:80/x", "a/b/../../../c", "./a:b", "../x", "foo#", "#frag", "?q", "//host", "http://h/p?q#f%41", "http://a b/", "s://h/\u00e9", "http://h/%C3%A9", "http:x y", "HTTP://A/%7e", "http://h:/x", "http://@h/", "a//b", "", "http://h/a?b c", "1a:b", "a+b-c.d:e"};
        for (String s : ins) {
        try { URI u = new URI(s); System.out.println(s+" -> "+u+" | s="+u.getScheme()+" ssp="+u.getRawSchemeSpecificPart()+" a="+u.getRawAuthority()+" ui="+u.getUserInfo()+" h="+u.getHost()+" p="+u.getPort()+" path="+u.getRawPath()+"/"+u.getPath()+" q="+u.getQuery()+" f="+u.getFragment()+" abs="+u.isAbsolute()+" op="+u.isOpaque()+" n="+u.normalize()+" ascii="+u.toASCIIString()); }
        catch (URISyntaxException e) { System.out.println(s+" ! "+e.getMessage()+" | "+e.getReason()+" | "+e.getIndex()); }
        }
        URI base = new URI("http://a/b/c/d;p?q");
        String[] rel = {"g:h","g","./g","g/","/g","//g","?y","g?y","#s","g#s","g?y#s",";x","g;x","g;x?y#s","","." ,"./","..","../","../g","../..","../../","../../g","../../../g","/./g","/../g","g.","..g","g..","./../g","./g/.","g/./h","g/../h","g;x=1/./y","g;x=1/../y"};
        StringBuilder r = new StringBuilder(); for (String x : rel) r.append(x).append("=").append(base.resolve(x)).append(' ');
        System.out.println(r);
        URI b2 = new URI("http://h/a/b/"); String[] kids = {"http://h/a/b/c/d?q#f", "http://h/a/x", "http://H/a/b/c", "ftp://h/a/b/c", "mailto:x", "http://h/a/b/"};
        for (String k : kids) System.out.println("rel "+k+" = "+b2.relativize(new URI(k)));
        System.out.println(new URI("http", "us er", "h", 80, "/a b/\u00e9", "q r", "f g") + " " + new URI("http", "us er", "h", 80, "/a b/\u00e9", "q r", "f g").toASCIIString());
        System.out.println(new URI("mailto", "a b@c", "x y") + " " + new URI("file", null, "/tmp/x y", null) + " " + new URI("http", "h:8", "/p", "q", null));
        try { new URI("http", null, "h", -1, "rel", null, null); } catch (URISyntaxException e) { System.out.println(e.getMessage()); }
        System.out.println(new URI("HTTP://A/%7e").equals(new URI("http://a/%7E")) + " " + new URI("http://a/b").compareTo(new URI("http://a/c")) + " " + new URI("a:b").compareTo(new URI("http://x")));
        try { URI.create("a b"); } catch (IllegalArgumentException e) { System.out.println(e.getMessage() + " " + e.getCause().getClass().getName()); }
        System.out.println(new URI("http://reg_name:x/p").getHost() + " " + new URI("http://reg_name:x/p").getAuthority());
        try { new URI("http://reg_name:x/p").parseServerAuthority(); } catch (URISyntaxException e) { System.out.println(e.getMessage()); }
        System.out.println(new URI("http://h/p").toURL() + " " + new java.io.File("/tmp/a b").toURI() + " " + new java.io.File(new URI("file:/tmp/x%20y")));
    }

    static void paths() throws Exception {
        String[] p = {"a/..", "a/../", ".", "./", "..", "a/.", "/a/./b/../c", "/..", "/../a", "a/b/..", "a/./../b", "../../a/../b", "./a/../b:c", "/a//b/", "a/../b:c/d", "/.", "/./", "//h/.", "a:b/../c", "//h/a/../b", "/a/b/c/../../../..", "x/..//", "a/b/../../.."};
        for (String s : p) { URI u = new URI(s); System.out.println(s + " -> [" + u.normalize() + "]"); }
        URI b = new URI("http://a/b/c/d;p?q");
        System.out.println(b.resolve("g:h") + " " + new URI("a:b").resolve("c") + " " + new URI("x/y").resolve("z") + " " + new URI("").resolve("z") + " " + new URI("http://a/b#f").resolve("#g") + " " + new URI("http://a").resolve("b")+ " " + new URI("http://a/b").resolve("//h"));
    }

    static void files() throws Exception {
        new File("dir").mkdir();
        System.out.println(new File("dir").toURI().toString().endsWith("/dir/") + " "
                + new File("x y").toURI().getRawPath().endsWith("/x%20y") + " " + new File(new File("dir").toURI()).getName()
                + " " + new File(new URI("file:///a/b/")).getPath());
        String[] bad = {"rel", "mailto:x", "http://h/x", "file://h/x", "file:/x#f", "file:/x?q", "FILE:/x%2Fy"};
        for (String b : bad) {
            try {
                System.out.println(b + ": " + new File(new URI(b)));
            } catch (IllegalArgumentException e) {
                System.out.println(b + ": " + e);
            }
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(new URI("http://u@h:1/p?q#f"));
        out.writeObject(new File("/a/b"));
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        URI u = (URI) in.readObject();
        File f = (File) in.readObject();
        System.out.println("serialized " + u + " " + u.getHost() + " " + u.getPort() + " " + f + " " + f.getName());
    }

    public static void main(String[] args) throws Exception {
        parts();
        paths();
        files();
    }
}
