// Allocates far more than the heap holds (100 MB by default, in int arrays of 8 to 263
// elements) while a window of 1,000 arrays stays reachable; every array is checked when it
// leaves the window, and the stamps it carried are folded into the printed checksum.
public class GCChurn {
    public static void main(String[] args) {
        int kilobytes = args.length > 0 ? Integer.parseInt(args[0]) : 100 * 1024;
        int live = args.length > 1 ? Integer.parseInt(args[1]) : 1000;
        Object[] window = new Object[live];
        long total = (long) kilobytes * 1024;
        long allocated = 0;
        int seed = 12345;
        long check = 0;
        int step = 0;
        int damaged = 0;
        while (allocated < total) {
            seed = seed * 1103515245 + 12345;
            int size = 8 + ((seed >>> 16) & 255);
            int[] block = new int[size];
            block[0] = step;
            block[size - 1] = ~step;
            int slot = (seed >>> 8) % live;
            int[] old = (int[]) window[slot];
            if (old != null) {
                if (old[old.length - 1] != ~old[0]) damaged++;
                check = check * 31 + old[0];
            }
            window[slot] = block;
            allocated += 16 + size * 4;
            step++;
        }
        for (int i = 0; i < live; i++) {
            int[] old = (int[]) window[i];
            if (old == null) continue;
            if (old[old.length - 1] != ~old[0]) damaged++;
            check = check * 31 + old[0];
        }
        System.out.println("arrays made: " + step);
        System.out.println("damaged: " + damaged);
        System.out.println("checksum: " + check);
    }
}
