page backdrop=story/backdrops/gallery speaker=Alba07 term=Story_Picture_PC6
  prop pictures/picture6 x=-55 y=-45 scale=1.5
  figure worker8 deadpan x=130 y=-190 scale=0.9 flip
