/* A separate object heap; this VM keeps every object in the one Java heap. */
package norq.lang.rm;

public class ObjectHeap {
    long handle;

    ObjectHeap() {
    }
}
