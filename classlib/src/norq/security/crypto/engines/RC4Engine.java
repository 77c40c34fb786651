/* The RC4 stream cipher: Java keys the permutation, a native runs the keystream. */
package norq.security.crypto.engines;

public class RC4Engine {
    private static final int STATE_LENGTH = 256;

    protected byte[] engineState;
    protected int x;
    protected int y;
    private byte[] workingKey;

    /** Keys the engine; encryption and decryption are the same operation. */
    public void init(byte[] key) {
        if (key == null || key.length == 0) {
            throw new IllegalArgumentException("RC4 needs a key");
        }
        workingKey = (byte[]) key.clone();
        setKey(workingKey);
    }

    public String getAlgorithmName() {
        return "RC4";
    }

    public byte returnByte(byte in) {
        byte[] out = new byte[1];
        processBytes(new byte[] {in}, 0, 1, out, 0);
        return out[0];
    }

    public void processBytes(byte[] in, int inOff, int len, byte[] out, int outOff) {
        if (workingKey == null) {
            throw new IllegalStateException("RC4 not initialised");
        }
        nat_processBytes(in, inOff, len, out, outOff, this);
    }

    public void reset() {
        if (workingKey != null) {
            setKey(workingKey);
        }
    }

    private void setKey(byte[] key) {
        x = 0;
        y = 0;
        if (engineState == null) {
            engineState = new byte[STATE_LENGTH];
        }
        for (int i = 0; i < STATE_LENGTH; i++) {
            engineState[i] = (byte) i;
        }
        int j = 0;
        for (int i = 0; i < STATE_LENGTH; i++) {
            j = (j + (key[i % key.length] & 0xff) + (engineState[i] & 0xff)) & 0xff;
            byte t = engineState[i];
            engineState[i] = engineState[j];
            engineState[j] = t;
        }
    }

    public static native void nat_processBytes(byte[] in, int inOffset, int length, byte[] out, int outOffset,
            RC4Engine engine);
}
