import Kovanta

PlaceholderPage {
    title: "All Other Sale"
}
