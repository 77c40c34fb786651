// The churn of GCChurn with small counts: 256 KB through a window of 64 arrays (what the
// collector's stress label runs with a collection before every allocation).
public class GCChurnSmall {
    public static void main(String[] args) {
        GCChurn.main(new String[] {"256", "64"});
    }
}
