// expected: vm
// The VM's own name, which only this VM gives.
public class PropertiesVM {
    public static void main(String[] args) {
        System.out.println(System.getProperty("java.vm.name"));
    }
}
