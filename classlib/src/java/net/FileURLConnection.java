/*
 * A connection to a local file: URL. A file answers its length, the type its name suggests
 * and its modification time; a directory reads as its entry names, one a line, in collation
 * order, with type text/plain. The fields are read from the file system once, at the first
 * request, whether or not the file exists. A resource URL the VM made reads as the bytes
 * the VM gave it.
 */
package java.net;

import java.io.ByteArrayInputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

final class FileURLConnection extends URLConnection {
    private static final String[] KEYS = {"content-type", "content-length", "last-modified"};

    private final String path;  // null when the URL names another host
    private final byte[] bytes;  // the bytes the VM read for a resource URL it made, else null
    private InputStream in;
    private boolean statted;
    private boolean exists;
    private boolean directory;
    private long length;
    private long modified;

    FileURLConnection(URL url, String path, byte[] bytes) {
        super(url);
        this.path = path;
        this.bytes = bytes;
    }

    public void connect() throws IOException {
        if (connected) {
            return;
        }
        if (path == null) {
            throw new IOException("not a local file: " + url);
        }
        File file = new File(path);
        if (bytes != null) {
            in = new ByteArrayInputStream(bytes);
        } else if (file.isDirectory()) {
            String[] names = file.list();
            if (names == null) {
                throw new FileNotFoundException(path + " (Permission denied)");
            }
            List<String> sorted = new ArrayList<String>(names.length);
            for (int i = 0; i < names.length; i++) {
                sorted.add(names[i]);
            }
            Collections.sort(sorted, java.text.Collator.getInstance());
            StringBuilder text = new StringBuilder();
            for (int i = 0; i < sorted.size(); i++) {
                text.append(sorted.get(i)).append('\n');
            }
            in = new ByteArrayInputStream(text.toString().getBytes());
        } else {
            in = new FileInputStream(file);
        }
        connected = true;
    }

    public java.security.Permission getPermission() {
        return new java.io.FilePermission(path != null ? path : url.getPath(), "read");
    }

    public InputStream getInputStream() throws IOException {
        connect();
        return in;
    }

    private void stat() {
        if (statted || path == null) {
            return;
        }
        File file = new File(path);
        exists = file.exists();
        directory = file.isDirectory();
        length = bytes != null ? bytes.length : file.length();
        modified = file.lastModified();
        statted = true;
    }

    public int getContentLength() {
        stat();
        return length > Integer.MAX_VALUE ? -1 : (int) length;
    }

    public String getContentType() {
        stat();
        if (directory) {
            return "text/plain";
        }
        String type = guessContentTypeFromName(path == null ? url.getPath() : path);
        return type != null ? type : "content/unknown";
    }

    public long getLastModified() {
        stat();
        return modified;
    }

    /** Only an existing file has fields; a directory has only its content type. */
    private String field(int index) {
        stat();
        if (!exists || index < 0 || index >= KEYS.length || (directory && index > 0)) {
            return null;
        }
        switch (index) {
        case 0:
            return getContentType();
        case 1:
            return String.valueOf(length);
        default:
            java.text.SimpleDateFormat format =
                    new java.text.SimpleDateFormat("EEE, dd MMM yyyy HH:mm:ss 'GMT'", java.util.Locale.US);
            format.setTimeZone(java.util.TimeZone.getTimeZone("GMT"));
            return format.format(new java.util.Date(modified));
        }
    }

    public String getHeaderField(String name) {
        for (int i = 0; name != null && i < KEYS.length; i++) {
            if (KEYS[i].equalsIgnoreCase(name)) {
                return field(i);
            }
        }
        return null;
    }

    public String getHeaderFieldKey(int n) {
        return field(n) == null ? null : KEYS[n];
    }

    public String getHeaderField(int n) {
        return field(n);
    }

    public Map<String, List<String>> getHeaderFields() {
        LinkedHashMap<String, List<String>> fields = new LinkedHashMap<String, List<String>>();
        for (int i = 0; i < KEYS.length; i++) {
            String value = field(i);
            if (value != null) {
                fields.put(KEYS[i], Collections.singletonList(value));
            }
        }
        return Collections.unmodifiableMap(fields);
    }
}
