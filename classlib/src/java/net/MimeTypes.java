/*
 * The default file-name map: MIME types by file-name extension (compared ignoring case), and
 * the types a few well-known leading byte patterns announce.
 */
package java.net;

import java.util.HashMap;

final class MimeTypes implements FileNameMap {
    // extension list, type
    private static final String[] TABLE = {
        "txt text java c cc c++ h pl", "text/plain",
        "html htm", "text/html",
        "css", "text/css",
        "csv", "text/csv",
        "js", "text/javascript",
        "xml", "application/xml",
        "json", "application/json",
        "jar", "application/java-archive",
        "zip", "application/zip",
        "gz", "application/gzip",
        "tar", "application/x-tar",
        "pdf", "application/pdf",
        "ps ai eps", "application/postscript",
        "rtf", "application/rtf",
        "doc", "application/msword",
        "tex", "application/x-tex",
        "sh shar", "application/x-shar",
        "bin exe", "application/octet-stream",
        "gif", "image/gif",
        "jpg jpeg jpe jfif", "image/jpeg",
        "png", "image/png",
        "bmp", "image/bmp",
        "tif tiff", "image/tiff",
        "svg", "image/svg+xml",
        "xbm", "image/x-xbitmap",
        "pbm", "image/x-portable-bitmap",
        "au snd", "audio/basic",
        "wav", "audio/x-wav",
        "mp3", "audio/mpeg",
        "mpg mpeg mpe", "video/mpeg",
    };

    private final HashMap<String, String> byExtension = new HashMap<String, String>();

    MimeTypes() {
        for (int i = 0; i < TABLE.length; i += 2) {
            String[] extensions = TABLE[i].split(" ");
            for (int k = 0; k < extensions.length; k++) {
                byExtension.put(extensions[k], TABLE[i + 1]);
            }
        }
    }

    public String getContentTypeFor(String fileName) {
        int dot = fileName.lastIndexOf('.');
        if (dot < 0 || dot < fileName.lastIndexOf('/')) {
            return null;
        }
        return byExtension.get(fileName.substring(dot + 1).toLowerCase());
    }

    /** The type the first count bytes of head announce, or null. */
    static String fromBytes(byte[] head, int count) {
        if (startsWith(head, count, "GIF8")) {
            return "image/gif";
        }
        if (startsWith(head, count, "\u0089PNG\r\n\u001a\n")) {
            return "image/png";
        }
        if (startsWith(head, count, "\u00ff\u00d8\u00ff")) {
            return "image/jpeg";
        }
        if (startsWith(head, count, "\u00ca\u00fe\u00ba\u00be")) {
            return "application/java-vm";
        }
        if (startsWith(head, count, "<?xml")) {
            return "application/xml";
        }
        if (head.length > 0 && count > 0 && head[0] == '<') {
            String text = new String(head, 0, 0, count).toLowerCase();
            if (text.startsWith("<!doctype html") || text.startsWith("<html") || text.startsWith("<head")
                    || text.startsWith("<body") || text.startsWith("<title") || text.startsWith("<!--")) {
                return "text/html";
            }
        }
        return null;
    }

    private static boolean startsWith(byte[] head, int count, String pattern) {
        if (count < pattern.length()) {
            return false;
        }
        for (int i = 0; i < pattern.length(); i++) {
            if ((head[i] & 0xFF) != pattern.charAt(i)) {
                return false;
            }
        }
        return true;
    }
}
