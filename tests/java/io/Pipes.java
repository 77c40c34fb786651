// Piped byte streams and piped readers and writers between two threads, a full buffer that
// makes the writer wait, and the errors of unconnected, closed and dead ends.
import java.io.*;

public class Pipes {
    static void bytesAcross() throws Exception {
        final PipedOutputStream out = new PipedOutputStream();
        PipedInputStream in = new PipedInputStream(out, 16);
        Thread writer = new Thread() {
            public void run() {
                try {
                    for (int i = 0; i < 100; i++) out.write(i);
                    out.write(new byte[50], 10, 30);
                    out.flush();
                    out.close();
                } catch (IOException e) {
                    System.out.println("writer " + e);
                }
            }
        };
        writer.start();
        long sum = 0;
        int count = 0;
        byte[] buf = new byte[7];
        for (int n; (n = in.read(buf, 0, buf.length)) != -1;) {
            for (int i = 0; i < n; i++) sum += buf[i];
            count += n;
        }
        writer.join();
        System.out.println("bytes " + count + " " + sum + " " + in.read() + " " + in.available());
        in.close();
    }

    static void charsAcross() throws Exception {
        final PipedWriter out = new PipedWriter();
        PipedReader in = new PipedReader(8);
        in.connect(out);
        Thread writer = new Thread() {
            public void run() {
                try {
                    out.write("a line through a small pipe\n");
                    out.write('!');
                    out.close();
                } catch (IOException e) {
                    System.out.println("writer " + e);
                }
            }
        };
        writer.start();
        BufferedReader lines = new BufferedReader(in);
        System.out.println("chars " + lines.readLine() + " " + lines.readLine() + " " + lines.readLine());
        writer.join();
    }

    static void errors() throws Exception {
        String[] names = {"unconnected read", "unconnected write", "connect twice", "reader closed",
            "write end dead", "read end dead", "reader not connected", "writer twice", "bad size"};
        for (String name : names) {
            try {
                System.out.println(name + ": " + attempt(name));
            } catch (Exception e) {
                System.out.println(name + ": " + e);
            }
        }
    }

    static String attempt(String name) throws Exception {
        if (name.equals("unconnected read")) {
            return "" + new PipedInputStream().read();
        }
        if (name.equals("unconnected write")) {
            new PipedOutputStream().write(1);
            return "written";
        }
        if (name.equals("connect twice")) {
            PipedInputStream in = new PipedInputStream();
            new PipedOutputStream(in);
            new PipedOutputStream(in);
            return "connected";
        }
        if (name.equals("reader closed")) {
            PipedInputStream in = new PipedInputStream();
            PipedOutputStream out = new PipedOutputStream(in);
            in.close();
            out.write(1);
            return "written";
        }
        if (name.equals("write end dead")) {
            final PipedInputStream in = new PipedInputStream();
            final PipedOutputStream out = new PipedOutputStream(in);
            Thread t = new Thread() {
                public void run() {
                    try {
                        out.write(7);
                    } catch (IOException e) {
                        System.out.println(e);
                    }
                }
            };
            t.start();
            t.join();
            int first = in.read();
            return first + " " + in.read();
        }
        if (name.equals("read end dead")) {
            final PipedInputStream in = new PipedInputStream();
            PipedOutputStream out = new PipedOutputStream(in);
            out.write(1);
            Thread t = new Thread() {
                public void run() {
                    try {
                        in.read();
                    } catch (IOException e) {
                        System.out.println(e);
                    }
                }
            };
            t.start();
            t.join();
            out.write(2);
            return "written";
        }
        if (name.equals("reader not connected")) {
            return "" + new PipedReader().ready();
        }
        if (name.equals("writer twice")) {
            PipedReader r = new PipedReader();
            PipedWriter w = new PipedWriter(r);
            w.connect(new PipedReader());
            return "connected";
        }
        new PipedInputStream(0);
        return "made";
    }

    public static void main(String[] args) throws Exception {
        bytesAcross();
        charsAcross();
        errors();
    }
}
