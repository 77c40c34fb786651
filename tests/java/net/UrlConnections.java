// cwd: scratch
import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.net.JarURLConnection;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;
import java.net.URLConnection;
import java.util.jar.JarEntry;
import java.util.jar.JarOutputStream;
import java.util.jar.Manifest;
import java.util.zip.ZipEntry;

// URLConnection on a file, a directory, a missing file, the entries of a JAR made here (also as
// a class loader's resource) and this class's own resource URL; an unknown protocol.
public class UrlConnections {
    static String read(InputStream in) throws Exception {
        StringBuilder text = new StringBuilder();
        int c;
        while ((c = in.read()) >= 0) {
            text.append(c == '\n' ? '|' : (char) c);
        }
        in.close();
        return text.toString();
    }

    static void write(File file, String text) throws Exception {
        FileOutputStream out = new FileOutputStream(file);
        out.write(text.getBytes("UTF-8"));
        out.close();
    }

    public static void main(String[] args) throws Exception {
        File file = new File("t.txt");
        write(file, "hello\n");
        URLConnection c = file.toURI().toURL().openConnection();
        System.out.println("defaults: input " + c.getDoInput() + " output " + c.getDoOutput() + " caches "
                + c.getUseCaches() + " connected url " + c.getURL().equals(file.toURI().toURL()));
        System.out.println("file: length " + c.getContentLength() + " type " + c.getContentType()
                + " modified as File " + (c.getLastModified() == file.lastModified())
                + " header date " + (c.getHeaderFieldDate("last-modified", -1) == file.lastModified() / 1000 * 1000));
        System.out.println("  read [" + read(c.getInputStream()) + "]");
        java.security.Permission permission = c.getPermission();
        System.out.println("  permission " + permission.getClass().getName() + " " + permission.getActions() + " "
                + permission.getName().endsWith("/t.txt") + "; content [" + read((InputStream) file.toURI().toURL().openConnection().getContent())
                + "] as String " + file.toURI().toURL().getContent(new Class[] {String.class}));
        try {
            c.setUseCaches(false);
        } catch (IllegalStateException e) {
            System.out.println("  " + e);
        }
        try {
            c.getOutputStream();
        } catch (java.net.UnknownServiceException e) {
            System.out.println("  " + e);
        }
        file.setLastModified(1000000000000L);
        c = file.toURI().toURL().openConnection();
        for (int i = 0; i < 4; i++) {
            System.out.println("  field " + i + " " + c.getHeaderFieldKey(i) + ": " + c.getHeaderField(i));
        }
        System.out.println("  by name " + c.getHeaderField("Content-Length") + ", " + c.getHeaderField("content-type")
                + ", " + c.getHeaderField("expires") + "; modified " + c.getLastModified());

        File dir = new File("d");
        dir.mkdir();
        write(new File(dir, "b"), "");
        write(new File(dir, "a.txt"), "");
        write(new File(dir, "C"), "");
        c = dir.toURI().toURL().openConnection();
        System.out.println("directory: type " + c.getContentType() + " read [" + read(c.getInputStream()) + "] key 1 "
                + c.getHeaderFieldKey(1) + " modified as File " + (c.getLastModified() == dir.lastModified()));

        c = new File("missing.html").toURI().toURL().openConnection();
        System.out.println("missing file: length " + c.getContentLength() + " modified " + c.getLastModified()
                + " field 0 " + c.getHeaderField(0));
        try {
            c.getInputStream();
        } catch (java.io.FileNotFoundException e) {
            System.out.println("  FileNotFoundException");
        }

        File jarFile = new File("x.jar");
        Manifest manifest = new Manifest(new ByteArrayInputStream("Manifest-Version: 1.0\nMain-Class: Foo\n\n".getBytes("UTF-8")));
        JarOutputStream jar = new JarOutputStream(new FileOutputStream(jarFile), manifest);
        jar.putNextEntry(new ZipEntry("p/q.txt"));
        jar.write("abc".getBytes("UTF-8"));
        jar.closeEntry();
        jar.putNextEntry(new ZipEntry("p/a b.html"));
        jar.write("<p>".getBytes("UTF-8"));
        jar.closeEntry();
        jar.putNextEntry(new ZipEntry("p/"));
        jar.closeEntry();
        jar.close();
        URL jarURL = jarFile.toURI().toURL();
        String[] entries = {"p/q.txt", "p/a%20b.html", "p/", "missing", ""};
        for (int i = 0; i < entries.length; i++) {
            JarURLConnection j = (JarURLConnection) new URL("jar:" + jarURL + "!/" + entries[i]).openConnection();
            System.out.println("jar [" + entries[i] + "]: entry " + j.getEntryName() + " file URL "
                    + j.getJarFileURL().equals(jarURL) + " type " + j.getContentType() + " modified as JAR "
                    + (j.getLastModified() == jarFile.lastModified() / 1000 * 1000) + " JAR type "
                    + j.getHeaderField("content-type") + " permission " + j.getPermission().getName().endsWith("/x.jar"));
            try {
                JarEntry entry = j.getJarEntry();
                int length = j.getContentLength();
                System.out.println("  jar entry " + entry + " length " + (entry == null ? "of JAR " + (length == jarFile.length()) : "" + length)
                        + " main class " + j.getMainAttributes().getValue("Main-Class")
                        + " manifest " + (j.getManifest() != null) + " JarFile " + (j.getJarFile() != null));
                System.out.println("  read [" + read(j.getInputStream()) + "]");
            } catch (java.io.FileNotFoundException e) {
                System.out.println("  FileNotFoundException, length " + j.getContentLength());
            } catch (java.io.IOException e) {
                System.out.println("  " + e);
            }
        }

        URLClassLoader loader = new URLClassLoader(new URL[] {jarURL});
        URL resource = loader.getResource("p/q.txt");
        URLConnection r = resource.openConnection();
        System.out.println("loader resource: " + resource.getProtocol() + " " + (r instanceof JarURLConnection) + " "
                + ((JarURLConnection) r).getEntryName() + " length " + r.getContentLength() + " type "
                + r.getContentType() + " read [" + read(r.getInputStream()) + "] stream [" + read(resource.openStream()) + "]");

        URL own = UrlConnections.class.getResource("UrlConnections.class");
        URLConnection o = own.openConnection();
        File ownFile = new File(own.getPath());
        int count = 0;
        InputStream in = o.getInputStream();
        while (in.read() >= 0) {
            count++;
        }
        in.close();
        System.out.println("own class: " + own.getProtocol() + " type " + o.getContentType() + " length as file "
                + (o.getContentLength() == ownFile.length()) + " read all " + (count == o.getContentLength())
                + " modified as File " + (o.getLastModified() == ownFile.lastModified()));

        String[] unknown = {"foo:bar", "foo://host/x", "x.txt"};
        for (int i = 0; i < unknown.length; i++) {
            try {
                new URL(unknown[i]).openConnection();
            } catch (MalformedURLException e) {
                System.out.println(e);
            }
        }
    }
}
