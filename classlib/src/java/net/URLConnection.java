/*
 * A connection to what a URL names. Subclasses supply connect, the input stream and the
 * header fields; the typed getters read those fields ("content-length", "content-type",
 * "last-modified", ...) unless a subclass answers them directly. Request settings may change
 * only before the connection is made.
 */
package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

public abstract class URLConnection {
    protected URL url;
    protected boolean doInput = true;
    protected boolean doOutput;
    protected boolean allowUserInteraction = defaultAllowUserInteraction;
    protected boolean useCaches = defaultUseCaches;
    protected long ifModifiedSince;
    protected boolean connected;

    private static boolean defaultAllowUserInteraction;
    private static boolean defaultUseCaches = true;
    private static FileNameMap fileNameMap;

    private int connectTimeout;
    private int readTimeout;
    private LinkedHashMap<String, List<String>> requests;  // null until a request property is set

    protected URLConnection(URL url) {
        this.url = url;
    }

    public abstract void connect() throws IOException;

    public URL getURL() {
        return url;
    }

    public InputStream getInputStream() throws IOException {
        throw new UnknownServiceException("protocol doesn't support input");
    }

    public OutputStream getOutputStream() throws IOException {
        throw new UnknownServiceException("protocol doesn't support output");
    }

    /** There are no content handlers: the content of every type is its input stream. */
    public Object getContent() throws IOException {
        return getInputStream();
    }

    /** The content when it is an instance of one of the classes, else null. */
    public Object getContent(Class[] classes) throws IOException {
        Object content = getContent();
        for (int i = 0; i < classes.length; i++) {
            if (classes[i].isInstance(content)) {
                return content;
            }
        }
        return null;
    }

    /** What connecting needs; without a narrower answer, every permission. */
    public java.security.Permission getPermission() throws IOException {
        return new java.security.AllPermission();
    }

    public int getContentLength() {
        return getHeaderFieldInt("content-length", -1);
    }

    public String getContentType() {
        return getHeaderField("content-type");
    }

    public String getContentEncoding() {
        return getHeaderField("content-encoding");
    }

    public long getExpiration() {
        return getHeaderFieldDate("expires", 0);
    }

    public long getDate() {
        return getHeaderFieldDate("date", 0);
    }

    public long getLastModified() {
        return getHeaderFieldDate("last-modified", 0);
    }

    public String getHeaderField(String name) {
        return null;
    }

    public Map<String, List<String>> getHeaderFields() {
        return Collections.emptyMap();
    }

    public String getHeaderFieldKey(int n) {
        return null;
    }

    public String getHeaderField(int n) {
        return null;
    }

    public int getHeaderFieldInt(String name, int defaultValue) {
        String value = getHeaderField(name);
        try {
            return value == null ? defaultValue : Integer.parseInt(value);
        } catch (NumberFormatException e) {
            return defaultValue;
        }
    }

    /** @deprecated Date.parse reads the field's date. */
    public long getHeaderFieldDate(String name, long defaultValue) {
        String value = getHeaderField(name);
        try {
            return value == null ? defaultValue : java.util.Date.parse(value);
        } catch (IllegalArgumentException e) {
            return defaultValue;
        }
    }

    public String toString() {
        return getClass().getName() + ":" + url;
    }

    private void checkNotConnected() {
        if (connected) {
            throw new IllegalStateException("Already connected");
        }
    }

    public void setDoInput(boolean doInput) {
        checkNotConnected();
        this.doInput = doInput;
    }

    public boolean getDoInput() {
        return doInput;
    }

    public void setDoOutput(boolean doOutput) {
        checkNotConnected();
        this.doOutput = doOutput;
    }

    public boolean getDoOutput() {
        return doOutput;
    }

    public void setAllowUserInteraction(boolean allow) {
        checkNotConnected();
        allowUserInteraction = allow;
    }

    public boolean getAllowUserInteraction() {
        return allowUserInteraction;
    }

    public static void setDefaultAllowUserInteraction(boolean allow) {
        defaultAllowUserInteraction = allow;
    }

    public static boolean getDefaultAllowUserInteraction() {
        return defaultAllowUserInteraction;
    }

    public void setUseCaches(boolean useCaches) {
        checkNotConnected();
        this.useCaches = useCaches;
    }

    public boolean getUseCaches() {
        return useCaches;
    }

    public void setDefaultUseCaches(boolean useCaches) {
        defaultUseCaches = useCaches;
    }

    public boolean getDefaultUseCaches() {
        return defaultUseCaches;
    }

    public void setIfModifiedSince(long time) {
        checkNotConnected();
        ifModifiedSince = time;
    }

    public long getIfModifiedSince() {
        return ifModifiedSince;
    }

    public void setConnectTimeout(int timeout) {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout can not be negative");
        }
        connectTimeout = timeout;
    }

    public int getConnectTimeout() {
        return connectTimeout;
    }

    public void setReadTimeout(int timeout) {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout can not be negative");
        }
        readTimeout = timeout;
    }

    public int getReadTimeout() {
        return readTimeout;
    }

    public void setRequestProperty(String key, String value) {
        checkNotConnected();
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        List<String> values = new ArrayList<String>(1);
        values.add(value);
        requestMap().put(key, values);
    }

    public void addRequestProperty(String key, String value) {
        checkNotConnected();
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        List<String> values = requestMap().get(key);
        if (values == null) {
            values = new ArrayList<String>(1);
            requests.put(key, values);
        }
        values.add(0, value);  // the newest value is the one getRequestProperty answers
    }

    public String getRequestProperty(String key) {
        checkNotConnected();
        if (requests == null || key == null) {
            return null;
        }
        List<String> values = requests.get(key);
        for (Iterator<String> i = requests.keySet().iterator(); values == null && i.hasNext();) {
            String name = i.next();
            if (name.equalsIgnoreCase(key)) {
                values = requests.get(name);
            }
        }
        return values == null || values.isEmpty() ? null : values.get(0);
    }

    public Map<String, List<String>> getRequestProperties() {
        checkNotConnected();
        if (requests == null) {
            return Collections.emptyMap();
        }
        LinkedHashMap<String, List<String>> copy = new LinkedHashMap<String, List<String>>();
        for (Iterator<Map.Entry<String, List<String>>> i = requests.entrySet().iterator(); i.hasNext();) {
            Map.Entry<String, List<String>> entry = i.next();
            copy.put(entry.getKey(), Collections.unmodifiableList(entry.getValue()));
        }
        return Collections.unmodifiableMap(copy);
    }

    private LinkedHashMap<String, List<String>> requestMap() {
        if (requests == null) {
            requests = new LinkedHashMap<String, List<String>>();
        }
        return requests;
    }

    /** @deprecated default request properties are not kept. */
    public static void setDefaultRequestProperty(String key, String value) {
    }

    /** @deprecated default request properties are not kept. */
    public static String getDefaultRequestProperty(String key) {
        return null;
    }

    public static synchronized FileNameMap getFileNameMap() {
        if (fileNameMap == null) {
            fileNameMap = new MimeTypes();
        }
        return fileNameMap;
    }

    public static void setFileNameMap(FileNameMap map) {
        SecurityManager security = System.getSecurityManager();
        if (security != null) {
            security.checkSetFactory();
        }
        synchronized (URLConnection.class) {
            fileNameMap = map;
        }
    }

    public static String guessContentTypeFromName(String fileName) {
        return getFileNameMap().getContentTypeFor(fileName);
    }

    /**
     * The type the stream's first bytes announce (images, class files, XML and HTML), or null.
     * The stream must support mark; it is reset to where it was.
     */
    public static String guessContentTypeFromStream(InputStream in) throws IOException {
        if (!in.markSupported()) {
            return null;
        }
        byte[] head = new byte[16];
        in.mark(head.length);
        int count = 0;
        try {
            int n;
            while (count < head.length && (n = in.read(head, count, head.length - count)) > 0) {
                count += n;
            }
        } finally {
            in.reset();
        }
        return MimeTypes.fromBytes(head, count);
    }
}
