import Kovanta

PlaceholderPage {
    title: "Sale Value"
}
