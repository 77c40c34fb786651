// expected: vm
// Under -Xcompactgc:aggressive, every other object of a long chain is dropped and collections
// move the survivors: their contents and identity hashes stay as they were.
public class GCCompactHashesVM {
    static final class Cell {
        final int stamp;
        final int[] payload;

        Cell(int stamp) {
            this.stamp = stamp;
            payload = new int[stamp % 7 + 1];
            for (int i = 0; i < payload.length; i++) {
                payload[i] = stamp * 31 + i;
            }
        }

        long checksum() {
            long sum = stamp;
            for (int i = 0; i < payload.length; i++) {
                sum = sum * 17 + payload[i];
            }
            return sum;
        }
    }

    public static void main(String[] args) {
        int count = 20000;
        Cell[] cells = new Cell[count];
        for (int i = 0; i < count; i++) {
            cells[i] = new Cell(i);
        }
        Cell[] kept = new Cell[count / 2];
        int[] hashes = new int[kept.length];
        long[] sums = new long[kept.length];
        for (int i = 0; i < kept.length; i++) {
            kept[i] = cells[2 * i + 1];
            hashes[i] = System.identityHashCode(kept[i]);
            sums[i] = kept[i].checksum();
        }
        cells = null;
        for (int round = 0; round < 3; round++) {
            System.gc();
            int hashChanged = 0;
            int sumChanged = 0;
            for (int i = 0; i < kept.length; i++) {
                if (System.identityHashCode(kept[i]) != hashes[i] || kept[i].hashCode() != hashes[i]) {
                    hashChanged++;
                }
                if (kept[i].checksum() != sums[i] || kept[i].stamp != 2 * i + 1) {
                    sumChanged++;
                }
            }
            System.out.println("round " + round + ": hashes changed " + hashChanged + ", contents changed " + sumChanged);
        }
    }
}
