/* Marks a list whose get(int) is fast, so algorithms index it instead of iterating. */
package java.util;

public interface RandomAccess {
}
