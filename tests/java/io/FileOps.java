// cwd: scratch
import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.File;
import java.io.FileFilter;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.FileReader;
import java.io.FileWriter;
import java.io.FilenameFilter;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintWriter;

// java.io.File in a scratch directory: creating, listing, renaming, deleting, lengths,
// directories made whole, path forms, and text files written and read back.
public class FileOps {
    static String sorted(String[] names) {
        if (names == null) {
            return "null";
        }
        for (int i = 1; i < names.length; i++) {
            for (int j = i; j > 0 && names[j - 1].compareTo(names[j]) > 0; j--) {
                String t = names[j];
                names[j] = names[j - 1];
                names[j - 1] = t;
            }
        }
        StringBuilder out = new StringBuilder("[");
        for (int i = 0; i < names.length; i++) {
            out.append(i == 0 ? "" : ", ").append(names[i]);
        }
        return out.append(']').toString();
    }

    static String kind(File f) {
        return f.getPath() + " exists=" + f.exists() + " file=" + f.isFile() + " dir=" + f.isDirectory()
                + (f.isDirectory() ? "" : " length=" + f.length());
    }

    static void write(File f, String text) throws IOException {
        FileOutputStream out = new FileOutputStream(f);
        for (int i = 0; i < text.length(); i++) {
            out.write(text.charAt(i));
        }
        out.close();
    }

    static String read(File f) throws IOException {
        FileInputStream in = new FileInputStream(f);
        StringBuilder out = new StringBuilder();
        int b;
        while ((b = in.read()) >= 0) {
            out.append((char) b);
        }
        in.close();
        return out.toString();
    }

    public static void main(String[] args) throws IOException {
        File dir = new File("work");
        System.out.println(kind(dir) + " mkdir=" + dir.mkdir() + " again=" + dir.mkdir());
        System.out.println(kind(dir) + " list=" + sorted(dir.list()) + " files=" + dir.listFiles().length);

        File a = new File(dir, "a.txt");
        System.out.println("create " + a.createNewFile() + " " + kind(a));
        write(a, "keep me");
        System.out.println("create again " + a.createNewFile() + " contents [" + read(a) + "] " + a.length());
        for (String name : new String[] {"c.dat", "b.txt", ".hidden", "B.txt"}) {
            new File(dir, name).createNewFile();
        }
        System.out.println("list " + sorted(dir.list()));
        System.out.println("txt " + sorted(dir.list(new FilenameFilter() {
            public boolean accept(File d, String name) {
                return name.endsWith(".txt");
            }
        })));
        File[] hidden = dir.listFiles(new FileFilter() {
            public boolean accept(File f) {
                return f.isHidden();
            }
        });
        System.out.println("hidden " + hidden.length + " " + hidden[0].getPath() + " " + a.isHidden());
        System.out.println("list of a file " + a.list() + " " + a.listFiles());
        System.out.println("list of nothing " + new File("nothing").list());

        File renamed = new File(dir, "renamed.txt");
        System.out.println("rename " + a.renameTo(renamed) + " " + kind(a) + " | " + kind(renamed));
        System.out.println("contents [" + read(renamed) + "]");
        System.out.println("rename missing " + a.renameTo(new File(dir, "x")));

        File deep = new File("work/one/two/three");
        System.out.println("mkdir deep " + deep.mkdir() + " mkdirs " + deep.mkdirs() + " again " + deep.mkdirs() + " "
                + kind(deep));
        File nested = new File("work/one/./x/../y");
        System.out.println("mkdirs dotted " + nested.mkdirs() + " " + new File("work/one/y").isDirectory() + " "
                + sorted(new File("work/one").list()));
        System.out.println("delete non-empty " + new File("work/one").delete());
        System.out.println("delete " + deep.delete() + " " + deep.exists() + " again " + deep.delete());
        System.out.println("delete file " + renamed.delete() + " " + renamed.exists());
        System.out.println("empty list " + sorted(new File("work/one/two").list()));

        File text = new File(dir, "text.txt");
        PrintWriter pw = new PrintWriter(new BufferedWriter(new FileWriter(text)));
        pw.println("first \u00e9\u20ac");
        pw.print("second\r\nthird");
        pw.close();
        System.out.println("text length " + text.length());
        BufferedReader br = new BufferedReader(new FileReader(text));
        String line;
        while ((line = br.readLine()) != null) {
            System.out.println("line [" + line + "] " + line.length());
        }
        br.close();
        FileWriter appender = new FileWriter(text.getPath(), true);
        appender.write("!");
        appender.close();
        System.out.println("appended " + text.length());
        BufferedReader again = new BufferedReader(new InputStreamReader(new FileInputStream(text), "ISO-8859-1"));
        System.out.println("as latin-1 " + again.readLine().length());
        again.close();

        String[] forms = {"x//y///z/", "/", "", "a/b", "/a", "./a", "../a/.", "a.b/c.d"};
        for (int i = 0; i < forms.length; i++) {
            File f = new File(forms[i]);
            System.out.println("[" + forms[i] + "] path=" + f.getPath() + " name=" + f.getName() + " parent="
                    + f.getParent() + " absolute=" + f.isAbsolute() + " hidden=" + f.isHidden());
        }
        System.out.println(new File("p", "/q").getPath() + " " + new File((String) null, "q").getPath() + " "
                + new File(new File(""), "q").getPath() + " " + new File("/", "q").getPath());
        File cwd = new File(".").getCanonicalFile();
        System.out.println("canonical " + new File("work/./one/../text.txt").getCanonicalPath().equals(cwd.getPath() + "/work/text.txt")
                + " " + new File("work/missing/../x").getCanonicalPath().equals(cwd.getPath() + "/work/x")
                + " " + new File("work").getCanonicalPath().equals(cwd.getPath() + "/work")
                + " " + new File("/").getCanonicalPath());
        System.out.println("absolute " + new File("q").getAbsolutePath().equals(System.getProperty("user.dir") + "/q")
                + " " + new File("q").getAbsoluteFile().isAbsolute());
        System.out.println("equal " + new File("a//b").equals(new File("a/b")) + " " + new File("a").compareTo(new File("b"))
                + " " + (new File("a/b").hashCode() == new File("a/b/").hashCode()));

        File empty = new File("");
        System.out.println("empty exists=" + empty.exists() + " file=" + empty.isFile() + " dir=" + empty.isDirectory());
        try {
            empty.createNewFile();
            System.out.println("created empty");
        } catch (IOException e) {
            System.out.println("empty createNewFile: IOException");
        }
        try {
            new File(dir, "no/such/dir.txt").createNewFile();
            System.out.println("created in missing directory");
        } catch (IOException e) {
            System.out.println("missing directory: IOException");
        }

        File temp = File.createTempFile("abc", null, dir);
        System.out.println("temp " + temp.getName().startsWith("abc") + " " + temp.getName().endsWith(".tmp") + " "
                + temp.isFile() + " " + temp.length() + " " + temp.getParentFile().equals(dir));
        try {
            File.createTempFile("ab", ".x", dir);
        } catch (IllegalArgumentException e) {
            System.out.println("short prefix: IllegalArgumentException");
        }
        File timed = new File(dir, "timed");
        timed.createNewFile();
        System.out.println("setLastModified " + timed.setLastModified(86400000L) + " " + timed.lastModified()
                + " missing " + new File("gone").lastModified() + " " + new File("gone").setLastModified(5));
        try {
            timed.setLastModified(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative time: IllegalArgumentException");
        }
        System.out.println("permissions " + timed.canRead() + " " + timed.canWrite() + " " + timed.canExecute());
        System.out.println("set executable " + timed.setExecutable(true) + " " + timed.canExecute() + " read-only "
                + timed.setReadOnly() + " writable " + timed.setWritable(true) + " " + timed.canWrite());
        System.out.println("space " + (dir.getTotalSpace() > 0) + " " + (dir.getFreeSpace() <= dir.getTotalSpace())
                + " " + new File("gone").getTotalSpace());
        System.out.println("roots " + File.listRoots().length + " " + File.listRoots()[0]);
    }
}
