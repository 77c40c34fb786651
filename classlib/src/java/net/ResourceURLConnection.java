/* A connection to a resource of the embedded archives, over the bytes the VM read for it. */
package java.net;

import java.io.ByteArrayInputStream;
import java.io.InputStream;

final class ResourceURLConnection extends URLConnection {
    private final byte[] bytes;

    ResourceURLConnection(URL url, byte[] bytes) {
        super(url);
        this.bytes = bytes;
    }

    public void connect() {
        connected = true;
    }

    public InputStream getInputStream() {
        connect();
        return new ByteArrayInputStream(bytes);
    }

    public int getContentLength() {
        return bytes.length;
    }

    public String getContentType() {
        String type = guessContentTypeFromName(url.getPath());
        return type != null ? type : "content/unknown";
    }
}
