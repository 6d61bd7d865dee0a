page backdrop=story/backdrops/gallery speaker=Name_Drovik term=Story_Picture_PC2
  prop pictures/picture2 x=-60 y=-55 scale=1.55
  figure drovik1 smug x=135 y=-190 scale=0.85 flip
