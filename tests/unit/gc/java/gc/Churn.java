package gc;

/** Allocation far beyond the heap with a bounded live set: int arrays of 8 to 263 elements,
 * each replacing one slot of a window that stays reachable. Every array is checked when it
 * leaves the window; the answer folds in each array's stamp, so a lost, moved-wrong or mixed
 * up array changes it (-1 at once for a damaged one). */
public class Churn {
    public static long run(int kilobytes, int live) {
        Object[] window = new Object[live];
        long total = (long) kilobytes * 1024;
        long allocated = 0;
        int seed = 12345;
        long check = 0;
        int step = 0;
        while (allocated < total) {
            seed = seed * 1103515245 + 12345;
            int size = 8 + ((seed >>> 16) & 255);
            int[] block = new int[size];
            block[0] = step;
            block[size - 1] = ~step;
            int slot = (seed >>> 8) % live;
            int[] old = (int[]) window[slot];
            if (old != null) {
                if (old[old.length - 1] != ~old[0]) return -1;
                check = check * 31 + old[0];
            }
            window[slot] = block;
            allocated += 16 + size * 4;
            step++;
        }
        for (int i = 0; i < live; i++) {
            int[] old = (int[]) window[i];
            if (old == null) continue;
            if (old[old.length - 1] != ~old[0]) return -1;
            check = check * 31 + old[0];
        }
        return check + step;
    }
}
