page backdrop=story/backdrops/rain speaker=Name_Drovik term=Story_Dress_D14
  figure drovik14 smug x=-100 y=-185
  figure passerby shocked x=145 y=-175 scale=0.8 flip
