/* Maps a file name to the MIME type its name suggests. */
package java.net;

public interface FileNameMap {
    String getContentTypeFor(String fileName);
}
