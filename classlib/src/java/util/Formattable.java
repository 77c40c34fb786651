/* An object that formats itself for the Formatter's %s conversion. */
package java.util;

public interface Formattable {
    void formatTo(Formatter formatter, int flags, int width, int precision);
}
